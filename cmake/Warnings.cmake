add_library(lumbrel_options INTERFACE)
# Warnings stop the build only where the compiler is the one the code is kept
# clean for: the developers' and CI's presets turn this on.
target_compile_options(lumbrel_options INTERFACE
  -Wall -Wextra $<$<BOOL:${LUMBREL_WERROR}>:-Werror> -Wno-missing-field-initializers
  $<$<CXX_COMPILER_ID:Clang>:-Wno-c99-designator>)
target_include_directories(lumbrel_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(lumbrel_options INTERFACE -pthread)
target_link_options(lumbrel_options INTERFACE -pthread)
if(LUMBREL_SANITIZE)
  target_compile_options(lumbrel_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(lumbrel_options INTERFACE -fsanitize=address,undefined)
endif()
if(LUMBREL_FUZZ)
  # The fuzzers are guided by coverage of the game's own code, not only of their entry.
  target_compile_options(lumbrel_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
