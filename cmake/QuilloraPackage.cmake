# `make package`: a Debian package of what `make install` installs (the program, its shared
# libraries, resources, desktop entry, file types and icons), stripped, with the dependencies
# that dpkg-shlibdeps finds. The desktop's file-type and application databases are updated by
# the triggers of Debian's shared-mime-info and desktop-file-utils when it is installed.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillora)
set(CPACK_PACKAGE_VENDOR "Quillora")
set(CPACK_PACKAGE_CONTACT "Quillora maintainers <maintainers@quillora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Interactive whiteboard lessons for teachers")
set(CPACK_PACKAGE_DESCRIPTION
    "Prepare and present lessons on an interactive whiteboard: pages of shapes,\npen strokes, rich text, images, sound, video and widgets, saved as lesson\npackages and exchanged as IWB files.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
# DESTDIR is set while the package is staged, so that the install leaves the build machine's
# desktop databases alone.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries: the plugins Qt loads at run time (windows, picture formats), the web
# engine's helper process and the English data of the handwriting recogniser.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-image-formats-plugins, libqt6webenginecore6-bin, tesseract-ocr-eng, shared-mime-info, desktop-file-utils")
include(CPack)
