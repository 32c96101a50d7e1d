# The install layout, chosen at configure time; the program finds its pack
# by it (hosts/desktop), and the desktop files name it (packaging/).
include(GNUInstallDirs)

# Where `cmake --install` puts the program and its asset pack. The usual
# layout is bin/ and share/splishmoor/; SPLISHMOOR_GAMES_LAYOUT gives
# Debian's layout for games, games/ and share/games/splishmoor/. Either
# place can also be named outright (relative to the prefix).
option(SPLISHMOOR_GAMES_LAYOUT "Install the program in games/ and the pack in share/games/ (Debian's games layout)" OFF)
if(SPLISHMOOR_GAMES_LAYOUT)
  set(default_program_dir games)
  set(default_pack_dir ${CMAKE_INSTALL_DATAROOTDIR}/games/splishmoor)
else()
  set(default_program_dir ${CMAKE_INSTALL_BINDIR})
  set(default_pack_dir ${CMAKE_INSTALL_DATADIR}/splishmoor)
endif()
if(NOT SPLISHMOOR_INSTALL_PROGRAM_DIR)
  set(SPLISHMOOR_INSTALL_PROGRAM_DIR ${default_program_dir})
endif()
if(NOT SPLISHMOOR_INSTALL_PACK_DIR)
  set(SPLISHMOOR_INSTALL_PACK_DIR ${default_pack_dir})
endif()
foreach(kind PROGRAM PACK)
  if(IS_ABSOLUTE ${SPLISHMOOR_INSTALL_${kind}_DIR})
    set(SPLISHMOOR_INSTALL_FULL_${kind}_DIR ${SPLISHMOOR_INSTALL_${kind}_DIR})
  else()
    set(SPLISHMOOR_INSTALL_FULL_${kind}_DIR ${CMAKE_INSTALL_PREFIX}/${SPLISHMOOR_INSTALL_${kind}_DIR})
  endif()
endforeach()
file(RELATIVE_PATH SPLISHMOOR_PACK_FROM_PROGRAM ${SPLISHMOOR_INSTALL_FULL_PROGRAM_DIR} ${SPLISHMOOR_INSTALL_FULL_PACK_DIR})
message(STATUS "Install layout: the program in ${SPLISHMOOR_INSTALL_FULL_PROGRAM_DIR}, "
               "its pack in ${SPLISHMOOR_INSTALL_FULL_PACK_DIR}")

