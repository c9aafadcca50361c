set(MARROWIND_COMMON_HEADERS
    <algorithm> <array> <cmath> <cstdint> <cstring> <deque> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <utility> <variant> <vector>)

include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR}/Classes)

# marrowind_library(NAME FOLDER [EXCLUDE REGEX]): every source below the folder except its main.cpp.
function(marrowind_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" EXCLUDE "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    if(NOT sources) # early
        file(CONFIGURE OUTPUT empty.cpp CONTENT "") # early
        set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp) # early
    endif() # early
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} PRIVATE ${MARROWIND_COMMON_HEADERS})
endfunction()

# marrowind_program(NAME MAIN LIBRARIES...)
function(marrowind_program name main)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${main}) # early
        return() # early
    endif() # early
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} assets)
endfunction()
