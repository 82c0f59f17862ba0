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
