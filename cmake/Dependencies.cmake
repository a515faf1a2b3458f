find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
if(HAULAGE_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
# Window, rendering and sound: SDL2, OpenGL through libepoxy, EGL for offscreen rendering.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
# Rigid-body physics.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
# Immediate-mode GUI (Dear ImGui; its pkg-config file brings stb, whose TrueType reader the UI toolkit uses too).
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
