# Icons of the portable folder, taken at build time from the Oxygen icon theme
# (Debian package oxygen-icon-theme). Nothing here is committed as a picture: the table
# maps each file name the program loads to a picture of the theme. icons/<name> is the
# 32-pixel picture; icons/<N>x<N>/<name> holds every other size the theme has, from which
# the program builds one multi-size icon, so that it stays sharp at any scale factor.
set(SEALPAD_ICON_THEME_ROOT "/usr/share/icons/oxygen/base" CACHE PATH "Icon theme folder holding the size folders")
set(SEALPAD_ICON_SIZES 16 22 32 48 64 128 256)
# Content-type icons are shown small, in the attachments table: sizes up to twice 32 pixels.
set(SEALPAD_MIMETYPE_ICON_SIZES 16 22 32 48 64)
set(SEALPAD_ICON_THEME_DIR "${SEALPAD_ICON_THEME_ROOT}/32x32")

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
    "go_back.png|actions/go-previous.png"
    "go_forward.png|actions/go-next.png"
    "go_home.png|actions/go-home.png"
    "find.png|actions/edit-find.png"
    "kgpg_key2.png|apps/preferences-desktop-user-password.png"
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

# Copies a picture of the theme, links resolved: the portable folder holds plain files.
function(sealpad_copy_icon from to)
    file(REAL_PATH "${from}" real)
    if(EXISTS "${real}")
        configure_file("${real}" "${to}" COPYONLY)
    endif()
endfunction()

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
        sealpad_copy_icon("${SEALPAD_ICON_THEME_DIR}/${picture}" "${out_dir}/${name}")
        foreach(size IN LISTS SEALPAD_ICON_SIZES)
            set(picture_file "${SEALPAD_ICON_THEME_ROOT}/${size}x${size}/${picture}")
            if(EXISTS "${picture_file}")
                sealpad_copy_icon("${picture_file}" "${out_dir}/${size}x${size}/${name}")
            endif()
        endforeach()
    endforeach()
    file(GLOB mime_pictures RELATIVE "${SEALPAD_ICON_THEME_DIR}/mimetypes" "${SEALPAD_ICON_THEME_DIR}/mimetypes/*.png")
    foreach(name IN LISTS mime_pictures)
        sealpad_copy_icon("${SEALPAD_ICON_THEME_DIR}/mimetypes/${name}" "${out_dir}/mimetypes/${name}")
        foreach(size IN LISTS SEALPAD_MIMETYPE_ICON_SIZES)
            set(picture_file "${SEALPAD_ICON_THEME_ROOT}/${size}x${size}/mimetypes/${name}")
            if(EXISTS "${picture_file}")
                sealpad_copy_icon("${picture_file}" "${out_dir}/${size}x${size}/mimetypes/${name}")
            endif()
        endforeach()
    endforeach()
    foreach(name IN LISTS SEALPAD_REQUIRED_MIMETYPE_ICONS)
        if(NOT EXISTS "${out_dir}/mimetypes/${name}")
            message(FATAL_ERROR "Icon theme lacks mimetypes/${name}")
        endif()
    endforeach()
endfunction()
