# Helpers that lay out a portable folder: bin/gpg linked to the system's GnuPG,
# icons/, ts/ and help/ (linked to the build tree's own when the folder is not the build tree).

function(sealpad_link_engine dir)
    file(MAKE_DIRECTORY "${dir}/bin")
    file(CREATE_LINK "${SEALPAD_GPG_EXECUTABLE}" "${dir}/bin/gpg" SYMBOLIC)
    # gpgconf stops the agent of the folder's keydb when the program quits.
    if(SEALPAD_GPGCONF_EXECUTABLE)
        file(CREATE_LINK "${SEALPAD_GPGCONF_EXECUTABLE}" "${dir}/bin/gpgconf" SYMBOLIC)
    endif()
endfunction()

function(sealpad_portable_folder dir)
    sealpad_link_engine("${dir}")
    if(NOT EXISTS "${dir}/icons")
        file(CREATE_LINK "${SEALPAD_PORTABLE_DIR}/icons" "${dir}/icons" SYMBOLIC)
    endif()
    if(NOT EXISTS "${dir}/ts")
        file(CREATE_LINK "${SEALPAD_PORTABLE_DIR}/ts" "${dir}/ts" SYMBOLIC)
    endif()
    if(NOT EXISTS "${dir}/help")
        file(CREATE_LINK "${SEALPAD_PORTABLE_DIR}/help" "${dir}/help" SYMBOLIC)
    endif()
endfunction()

# The user guide, one HTML page per language (guide.html in English, guide_<code>.html).
function(sealpad_copy_help dir)
    file(GLOB pages CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/dist/help/*.html")
    foreach(page IN LISTS pages)
        get_filename_component(name "${page}" NAME)
        configure_file("${page}" "${dir}/${name}" COPYONLY)
    endforeach()
endfunction()
