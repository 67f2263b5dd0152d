find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(box2d REQUIRED)
find_package(tinyobjloader REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(OpenSSL REQUIRED)
include(GoogleTest)

# Each becomes the target PkgConfig::<name>.
foreach(name sdl2 glesv2 librsvg-2.0 cairo fontconfig libpng freetype2 harfbuzz libmpg123 sqlite3 pugixml libcurl
             kissfft-float cpp-httplib)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET GLOBAL ${name})
endforeach()
