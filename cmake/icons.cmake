# Icons of the portable folder, taken at build time from the Oxygen icon theme
# (Debian package oxygen-icon-theme). Nothing here is committed as a picture: the table
# maps each file name the program loads to a picture of the theme.
set(SEALPAD_ICON_THEME_DIR "/usr/share/icons/oxygen/base/32x32" CACHE PATH "Icon theme folder (one size)")

# file name the program loads       | picture in the theme
set(SEALPAD_ICON_TABLE
    "fileopen.png|actions/document-open.png"
    "filesave.png|actions/document-save.png"
    "filesaveas.png|actions/document-save-as.png"
    "fileprint.png|actions/document-print.png"
    "exit.png|actions/application-exit.png"
    "button_paste.png|actions/edit-paste.png"
    "button_cut.png|actions/edit-cut.png"
    "button_copy.png|actions/edit-copy.png"
    "edit.png|actions/edit-select-all.png"
    "encrypted.png|actions/document-encrypt.png"
    "decrypted.png|actions/document-decrypt.png"
    "sign.png|actions/document-sign.png"
    "encrypt_sign.png|actions/document-edit-sign-encrypt.png"
    "verify.png|actions/document-edit-verify.png"
    "fileencrytion.png|mimetypes/application-pgp-encrypted.png"
    "misc_doc.png|actions/document-open.png"
    "txt.png|mimetypes/text-plain.png"
    "keymgmt.png|apps/preferences-desktop-cryptography.png"
    "key_import.png|actions/view-certificate-import.png"
    "help.png|actions/help-contents.png"
    "kgpg_key2.png|status/dialog-password.png"
    "import_key_from_file.png|actions/document-import.png"
    "import_key_from_clipboard.png|actions/edit-paste.png"
    "export_key_to_clipbaord.png|actions/edit-copy.png"
    "export_key_to_file.png|actions/document-export.png"
    "button_cancel.png|actions/edit-delete.png"
    "key_generate.png|actions/view-certificate-add.png"
    "sealpad.png|apps/preferences-desktop-cryptography.png"
)

# Content-type icons: the theme's mimetypes folder is named by content type already
# ("application-pdf.png"), so all of it is copied; these must be among them.
set(SEALPAD_REQUIRED_MIMETYPE_ICONS
    unknown.png image-x-generic.png text-plain.png text-html.png application-pdf.png
    application-zip.png application-msword.png application-vnd.ms-excel.png
    application-vnd.oasis.opendocument.text.png audio-x-generic.png audio-mp4.png
    video-x-generic.png video-mp4.png)

function(sealpad_make_icons out_dir)
    if(NOT EXISTS "${SEALPAD_ICON_THEME_DIR}/mimetypes/unknown.png")
        message(FATAL_ERROR "Icon theme not found at ${SEALPAD_ICON_THEME_DIR}: install oxygen-icon-theme")
    endif()
    file(MAKE_DIRECTORY "${out_dir}/mimetypes")
    foreach(entry IN LISTS SEALPAD_ICON_TABLE)
        string(REPLACE "|" ";" pair "${entry}")
        list(GET pair 0 name)
        list(GET pair 1 picture)
        if(NOT EXISTS "${SEALPAD_ICON_THEME_DIR}/${picture}")
            message(FATAL_ERROR "Icon theme lacks ${picture} (for ${name})")
        endif()
        file(REAL_PATH "${SEALPAD_ICON_THEME_DIR}/${picture}" real)
        configure_file("${real}" "${out_dir}/${name}" COPYONLY)
    endforeach()
    # Links of the theme are resolved: the portable folder holds plain files.
    file(GLOB mime_pictures "${SEALPAD_ICON_THEME_DIR}/mimetypes/*.png")
    foreach(picture IN LISTS mime_pictures)
        get_filename_component(name "${picture}" NAME)
        file(REAL_PATH "${picture}" real)
        if(EXISTS "${real}")
            configure_file("${real}" "${out_dir}/mimetypes/${name}" COPYONLY)
        endif()
    endforeach()
    foreach(name IN LISTS SEALPAD_REQUIRED_MIMETYPE_ICONS)
        if(NOT EXISTS "${out_dir}/mimetypes/${name}")
            message(FATAL_ERROR "Icon theme lacks mimetypes/${name}")
        endif()
    endforeach()
endfunction()
