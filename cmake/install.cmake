# `cmake --install build --prefix DIR` gives a folder that runs from anywhere. The program finds the app's library and
# its resources beside its real file, so all three lie in lib/tovemark, and bin/ holds a link.

install(TARGETS tovemark tovemark_library DESTINATION lib/tovemark)
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources DESTINATION lib/tovemark PATTERN ".*" EXCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/resources/app/launcher_icon.png
    DESTINATION share/icons/hicolor/256x256/apps RENAME tovemark.png)
install(FILES launcher/tovemark.desktop DESTINATION share/applications)
install(FILES README.md DESTINATION share/doc/tovemark)
install(CODE [[
    file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
    file(CREATE_LINK ../lib/tovemark/tovemark "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/tovemark" SYMBOLIC)
]])
