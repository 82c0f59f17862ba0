# The game ships as one shared library, libcookinggame.so, which the Java host loads. Each
# subsystem library calls cook_add_to_game(<target>) once it is defined; the library is linked
# at the end of the top-level CMakeLists from every target added that way, whole-archive, so
# that the JNI exports and JNI_OnLoad of every subsystem stay in it.
function(cook_add_to_game target)
    set_property(GLOBAL APPEND PROPERTY COOK_GAME_TARGETS ${target})
endfunction()

function(cook_define_game_library)
    get_property(targets GLOBAL PROPERTY COOK_GAME_TARGETS)
    if(NOT targets)
        return()
    endif()
    add_library(cookinggame SHARED ${CMAKE_SOURCE_DIR}/cmake/game_library.cpp)
    # The archives go in whole, in one group ahead of the ordinary link line (CMake would merge
    # repeated --whole-archive options); the link line still lists the targets for their own
    # dependencies, and an archive listed again there adds nothing.
    set(files)
    foreach(t IN LISTS targets)
        list(APPEND files "$<TARGET_FILE:${t}>")
    endforeach()
    target_link_options(cookinggame PRIVATE "LINKER:--whole-archive" ${files} "LINKER:--no-whole-archive")
    target_link_libraries(cookinggame PRIVATE ${targets})
    target_link_options(cookinggame PRIVATE -Wl,--no-undefined)
endfunction()

# cook_game_folder(NAME <target> [SUBFOLDERS] [DEPENDS <game targets...>] [LIBS <other targets...>])
#
# Defines the target of one game folder below Classes/ (the folder of the calling CMakeLists.txt)
# from every .cpp in it (SUBFOLDERS: and in every folder below it, one folder per part, as the
# mini-games have one per game; their headers are then "minigames/games/<game>/X.h"): a static library that joins the game's shared library, or an interface
# target while the folder has no source yet. Its include root holds only this folder, under its
# path below Classes/: game code writes #include "template/ZBJni.h" or
# "minigames/framework/X.h", and a folder sees the headers of exactly the folders it depends on.
# DEPENDS names earlier game folders only; a folder defined later (one that would depend on this
# one) is refused, so dependencies go one way (see Classes/CMakeLists.txt). LIBS: the engine,
# the platform or SDK targets the folder's headers use.
function(cook_game_folder)
    cmake_parse_arguments(G "SUBFOLDERS" "NAME" "DEPENDS;LIBS" ${ARGN})
    foreach(dep IN LISTS G_DEPENDS)
        get_property(defined GLOBAL PROPERTY COOK_GAME_FOLDERS)
        if(NOT dep IN_LIST defined)
            message(FATAL_ERROR "Game folder ${G_NAME} depends on ${dep}, which is not an earlier game folder")
        endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY COOK_GAME_FOLDERS ${G_NAME})

    # The include root: a folder of the build tree with one link, <path below Classes>, to this
    # source folder; nothing else of Classes/ is reachable through it.
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/Classes ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${CMAKE_BINARY_DIR}/include_roots/${G_NAME})
    get_filename_component(link_parent ${root}/${rel} DIRECTORY)
    file(MAKE_DIRECTORY ${link_parent})
    if(NOT IS_SYMLINK ${root}/${rel})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${rel} SYMBOLIC)
    endif()

    if(G_SUBFOLDERS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    if(sources)
        add_library(${G_NAME} STATIC ${sources})
        target_include_directories(${G_NAME} PUBLIC ${root})
        target_link_libraries(${G_NAME} PUBLIC ${G_DEPENDS} ${G_LIBS})
        cook_add_to_game(${G_NAME})
    else()
        add_library(${G_NAME} INTERFACE)
        target_include_directories(${G_NAME} INTERFACE ${root})
        target_link_libraries(${G_NAME} INTERFACE ${G_DEPENDS} ${G_LIBS})
    endif()
endfunction()
