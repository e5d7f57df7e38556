# Warnings are errors in our own code; sanitizers apply to everything we build.
add_library(emberlore_options INTERFACE)
target_compile_options(emberlore_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  -Wimplicit-fallthrough -Werror
  # Designated initialisers leave members at their defaults on purpose.
  -Wno-missing-field-initializers
  # GCC 12 reports these from inside the standard library at -O3 (strings, variants) where no
  # fault is; the debug build still checks them.
  $<$<CONFIG:Release>:-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds -Wno-maybe-uninitialized>)
if(EMBERLORE_SANITIZE)
  set(EMBERLORE_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${EMBERLORE_SANITIZER_FLAGS})
  add_link_options(${EMBERLORE_SANITIZER_FLAGS})
endif()
# Stack traces in the log name our functions.
add_link_options(-rdynamic)

# Collects the sources of a folder so that new files need no edit here.
function(emberlore_glob_sources out_var)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND result ${found})
  endforeach()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()
