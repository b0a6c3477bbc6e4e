# sonette_add_runtime_library(<name> VERSION <version> IMPL <sources> API <sources>):
# a shared library that the programs open at run time through its one
# exported factory. The implementation is a static library of its own (so
# tests can link it directly); the shared library exports only the factory,
# a missing symbol is caught at link time, and it is a deliverable with its
# version (cmake/Deliverable.cmake).
function(sonette_add_runtime_library name)
  cmake_parse_arguments(L "" "VERSION" "IMPL;API" ${ARGN})
  string(TOLOWER ${name} lower)
  set(impl ${lower}_impl)
  set(hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON AUTOMOC OFF)

  add_library(${impl} STATIC ${L_IMPL})
  target_include_directories(${impl} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  set_target_properties(${impl} PROPERTIES ${hidden})

  add_library(${name} SHARED ${L_API})
  target_link_libraries(${name} PRIVATE ${impl})
  set_target_properties(${name} PROPERTIES ${hidden})
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
  sonette_add_deliverable(${name} VERSION ${L_VERSION})
endfunction()
