# Empties the screens folder (FOLDER) before the screen tests of a run save theirs.
file(GLOB screens "${FOLDER}/*.png")
if(screens)
    file(REMOVE ${screens})
endif()
file(REMOVE "${FOLDER}/.saved")
