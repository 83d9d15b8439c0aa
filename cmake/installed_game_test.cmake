# Installs the build into a fresh prefix and runs the installed game from elsewhere, so that it
# has to find its assets from its own location.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DVERSION=... -DAPP_ID=... -P installed_game_test.cmake
set(root ${BUILD_DIR}/installed-game-test)
file(REMOVE_RECURSE ${root})
set(prefix ${root}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --strip
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

foreach(f bin/boxcats share/boxcats/settings.ini share/boxcats/bgm.ogg share/boxcats/fonts/Comfortaa-Bold.ttf
          share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
          share/icons/hicolor/scalable/apps/${APP_ID}.svg share/icons/hicolor/16x16/apps/${APP_ID}.png
          share/icons/hicolor/512x512/apps/${APP_ID}.png)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(GLOB_RECURSE stray ${prefix}/share/boxcats/*.py ${prefix}/share/boxcats/test/*)
if(stray)
  message(FATAL_ERROR "installed, but not part of the game: ${stray}")
endif()

# The binary looks in no source or build directory. (Sanitizer builds name their source files in
# their reports; those names are no place to look for assets.)
set(dirs)
foreach(d ${SOURCE_DIR} ${BUILD_DIR})
  string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" d "${d}")
  list(APPEND dirs "^${d}/?$" "${d}/assets")
endforeach()
list(JOIN dirs "|" pattern)
file(STRINGS ${prefix}/bin/boxcats baked REGEX "${pattern}")
if(baked)
  message(FATAL_ERROR "the installed binary names a build-machine path: ${baked}")
endif()

set(elsewhere ${root}/elsewhere)
file(MAKE_DIRECTORY ${elsewhere})
execute_process(COMMAND ${prefix}/bin/boxcats --version WORKING_DIRECTORY ${elsewhere}
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "boxcats ${VERSION}\n")
  message(FATAL_ERROR "--version: rc ${rc}, printed '${out}'")
endif()
execute_process(COMMAND ${prefix}/bin/boxcats --headless --play=${SOURCE_DIR}/tests/install/short_road.play
                WORKING_DIRECTORY ${elsewhere} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game failed its play script: ${rc}")
endif()
file(REMOVE_RECURSE ${root})
