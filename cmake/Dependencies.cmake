find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(TinyXML REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.1)

find_library(TOLUAPP_LIBRARY tolua++5.1 REQUIRED)
add_library(ToluaPP::ToluaPP INTERFACE IMPORTED)
target_link_libraries(ToluaPP::ToluaPP INTERFACE ${TOLUAPP_LIBRARY} PkgConfig::Lua)
