find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(platform REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer pangocairo pangofc fontconfig libpng glib-2.0 sqlite3 libcurl)
