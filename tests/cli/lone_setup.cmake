# A copy of the game with no assets around it (DEST/bin/boxcats), and a folder that holds the font
# and the settings but no pictures (DEST/few).
#   cmake -DBIN=boxcats -DSRC=source-tree -DDEST=folder -P lone_setup.cmake
file(REMOVE_RECURSE ${DEST})
file(COPY ${BIN} DESTINATION ${DEST}/bin)
file(COPY ${SRC}/assets/fonts/Comfortaa-Bold.ttf DESTINATION ${DEST}/few/fonts)
file(COPY ${SRC}/assets/settings.ini DESTINATION ${DEST}/few)
