# Translation catalogues: ts/sealpad_<code>.ts sources, kept up to date from the code with
# the update_translations target (lupdate), compiled at build time into the portable
# folder's ts/sealpad_<code>.qm. The toolkit's own catalogues come from Debian's Qt
# translations and are placed as ts/qt_windows_<code>.qm.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(SEALPAD_LANGUAGES de fr es ru pt_br)
# code | the toolkit's catalogue for it
set(SEALPAD_QT_CATALOGUES "de|qtbase_de" "fr|qtbase_fr" "es|qtbase_es" "ru|qtbase_ru" "pt_br|qtbase_pt_BR")
set(SEALPAD_QT_TRANSLATIONS_DIR "/usr/share/qt6/translations" CACHE PATH "Folder of the toolkit's catalogues")

file(MAKE_DIRECTORY "${SEALPAD_PORTABLE_DIR}/ts")
set(SEALPAD_TS_FILES "")
foreach(lang IN LISTS SEALPAD_LANGUAGES)
    set(ts "${CMAKE_SOURCE_DIR}/ts/sealpad_${lang}.ts")
    set_source_files_properties("${ts}" PROPERTIES OUTPUT_LOCATION "${SEALPAD_PORTABLE_DIR}/ts")
    list(APPEND SEALPAD_TS_FILES "${ts}")
endforeach()

qt6_add_lupdate(sealpadgui TS_FILES ${SEALPAD_TS_FILES}
    SOURCES ${SEALPAD_CORE_SOURCES} ${SEALPAD_MIME_SOURCES} ${SEALPAD_GUI_SOURCES}
    OPTIONS -no-obsolete -locations none)
qt6_add_lrelease(sealpad TS_FILES ${SEALPAD_TS_FILES} OPTIONS -nounfinished)

foreach(entry IN LISTS SEALPAD_QT_CATALOGUES)
    string(REPLACE "|" ";" pair "${entry}")
    list(GET pair 0 lang)
    list(GET pair 1 catalogue)
    if(EXISTS "${SEALPAD_QT_TRANSLATIONS_DIR}/${catalogue}.qm")
        configure_file("${SEALPAD_QT_TRANSLATIONS_DIR}/${catalogue}.qm" "${SEALPAD_PORTABLE_DIR}/ts/qt_windows_${lang}.qm"
            COPYONLY)
    else()
        message(WARNING "The toolkit's catalogue ${catalogue}.qm is missing: install qt6-translations-l10n")
    endif()
endforeach()
