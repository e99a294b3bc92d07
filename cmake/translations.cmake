# Translation catalogues: ts/sealpad_<code>.ts sources compiled into the portable
# folder's ts/ at build time, plus the toolkit's own catalogues as ts/qt_windows_<code>.qm.
file(MAKE_DIRECTORY "${SEALPAD_PORTABLE_DIR}/ts")
