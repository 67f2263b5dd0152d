# Adds every folder below `parent` that has a CMakeLists.txt.
function(vorlax_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
    foreach(list ${lists})
        get_filename_component(folder ${list} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# A static library of every source file in and below the current folder.
function(vorlax_library name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    if(name MATCHES "^platform_")
        target_link_libraries(platform INTERFACE ${name})
    endif()
endfunction()

# A GoogleTest program of every source file in and below the current folder; the arguments are its libraries.
function(vorlax_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE VORLAX_APP_DIR="${VORLAX_APP_DIR}"
                                               VORLAX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    # Test bodies are mostly assertion macros, which are slow to optimise and gain nothing from it.
    target_compile_options(${name} PRIVATE -O0)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# Copies the files below `source` that match the patterns into a folder of the application folder.
function(vorlax_app_files name source destination)
    list(TRANSFORM ARGN PREPEND ${source}/ OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${source} ${patterns})
    foreach(file ${files})
        set(copy ${VORLAX_APP_DIR}/${destination}/${file})
        add_custom_command(OUTPUT ${copy} DEPENDS ${source}/${file}
                           COMMAND ${CMAKE_COMMAND} -E copy ${source}/${file} ${copy})
        list(APPEND copies ${copy})
    endforeach()
    add_custom_target(${name} ALL DEPENDS ${copies})
    add_dependencies(app_folder ${name})
endfunction()

# Everything in the application folder.
add_custom_target(app_folder ALL)
vorlax_app_files(app_data ${PROJECT_SOURCE_DIR}/data . *.xml)
vorlax_app_files(app_sounds ${PROJECT_SOURCE_DIR}/sound/mp3 assets/sounds *.mp3)

# Every library of platform/, for the game to link.
add_library(platform INTERFACE)
