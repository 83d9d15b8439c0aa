# Installing like a Linux game: the binary in bin/, the assets in share/boxcats/ (the game finds them
# from its own location), a desktop entry, icons at the usual sizes and AppStream metainfo; a .deb.
if(EMSCRIPTEN)
  return()  # the browser build ships as a web page, not as a Linux install
endif()
set(BC_APP_ID org.boxcats.BoxCats)
set(BC_RELEASE_DATE 2027-01-01)

if(TARGET boxcats)
  install(TARGETS boxcats RUNTIME DESTINATION bin)
endif()
install(DIRECTORY assets/ DESTINATION share/boxcats
        PATTERN "*.py" EXCLUDE
        PATTERN "test" EXCLUDE)

# Icons: the cat in its box, rendered at build time by the game's own SVG renderer.
enable_language(C)
add_executable(bc_svg2png tools/art/svg2png.c)
target_link_libraries(bc_svg2png PRIVATE PkgConfig::SDL2)
set_target_properties(bc_svg2png PROPERTIES COMPILE_OPTIONS "" LINK_OPTIONS "")  # a build tool: no sanitizers
set(BC_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/common/catbox_idle.svg)
set(BC_ICONS)
foreach(size 16 24 32 48 64 128 256 512)
  set(dir ${CMAKE_BINARY_DIR}/icons/${size}x${size})
  set(png ${dir}/${BC_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND bc_svg2png ${BC_ICON_SVG} ${png} ${size}
    DEPENDS bc_svg2png ${BC_ICON_SVG}
    COMMENT "Icon ${size}x${size}")
  list(APPEND BC_ICONS ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(bc_icons ALL DEPENDS ${BC_ICONS})
install(FILES ${BC_ICON_SVG} DESTINATION share/icons/hicolor/scalable/apps RENAME ${BC_APP_ID}.svg)

set(BC_DESKTOP ${CMAKE_SOURCE_DIR}/dist/linux/${BC_APP_ID}.desktop)
set(BC_METAINFO ${CMAKE_BINARY_DIR}/${BC_APP_ID}.metainfo.xml)
configure_file(dist/linux/${BC_APP_ID}.metainfo.xml.in ${BC_METAINFO} @ONLY)
install(FILES ${BC_DESKTOP} DESTINATION share/applications)
install(FILES ${BC_METAINFO} DESTINATION share/metainfo)

add_test(NAME install/desktop-entry COMMAND desktop-file-validate ${BC_DESKTOP})
add_test(NAME install/metainfo COMMAND appstreamcli validate --no-net ${BC_METAINFO})
if(TARGET boxcats)
  add_test(NAME install/installed-game
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DVERSION=${PROJECT_VERSION} -DAPP_ID=${BC_APP_ID} -P ${CMAKE_SOURCE_DIR}/cmake/installed_game_test.cmake)
  set_tests_properties(install/installed-game PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" TIMEOUT 300 RUN_SERIAL TRUE)
endif()

# cpack -G DEB: a package for /usr whose Depends come from the libraries the binary links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME boxcats)
set(CPACK_PACKAGE_VENDOR "Box Cats")
set(CPACK_PACKAGE_CONTACT "Box Cats developers <boxcats@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game about cats waiting in boxes to be fed")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tap things in the scene to collect items, drag them onto the cat or\nonto other things, and find the right food. A tutorial, 25 stages and an\nalbum of 24 cats.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
