# The seam between the logic and the windows, kept by the build.
#
# sonette_core_library(<target>): marks a static library as core: QtCore
# only. Its files cannot include a QtWidgets header (a guard header placed
# before Qt's own stops the compile), and it joins the core link check.
#
# sonette_add_core_link_check(): called once after every core library is
# made. Links the whole archives of the core libraries into one shared object
# with -Wl,--no-undefined against the libraries in SONETTE_CORE_ALLOWED_LIBS
# alone, so a core file that needs a QtWidgets (or QtGui, QtDBus, platform)
# symbol fails the default build. The archives are linked as files, not as
# targets, so that what the core targets pass on to their users (a Qt6::Widgets
# added to them by mistake) cannot make the check pass.

# What the core may need at run time. Add to this list only what logic
# without windows legitimately needs.
set(SONETTE_CORE_ALLOWED_LIBS Qt6::Core ${CMAKE_DL_LIBS})

set(SONETTE_WIDGET_GUARD_DIR ${CMAKE_CURRENT_LIST_DIR}/widget_guard)

function(sonette_core_library target)
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "STATIC_LIBRARY")
    message(FATAL_ERROR "sonette_core_library: ${target} is not a static library")
  endif()
  target_include_directories(${target} BEFORE PRIVATE ${SONETTE_WIDGET_GUARD_DIR})
  set_property(GLOBAL APPEND PROPERTY SONETTE_CORE_TARGETS ${target})
endfunction()

function(sonette_add_core_link_check)
  get_property(core_targets GLOBAL PROPERTY SONETTE_CORE_TARGETS)
  if(NOT core_targets)
    message(FATAL_ERROR "sonette_add_core_link_check: no sonette_core_library() was declared")
  endif()
  set(archives)
  foreach(target IN LISTS core_targets)
    list(APPEND archives $<TARGET_FILE:${target}>)
  endforeach()
  add_library(sonette_core_link_check SHARED ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/core_link_check.cpp)
  set_target_properties(sonette_core_link_check PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/checks
    LINK_DEPENDS "${archives}"
    AUTOMOC OFF)
  add_dependencies(sonette_core_link_check ${core_targets})
  target_link_options(sonette_core_link_check PRIVATE -Wl,--no-undefined)
  target_link_libraries(sonette_core_link_check PRIVATE
    -Wl,--whole-archive ${archives} -Wl,--no-whole-archive ${SONETTE_CORE_ALLOWED_LIBS})
endfunction()

# sonette_check_sources_listed(<source>...): fails the configure step when a
# .cpp file of the calling folder is on none of the given lists, so that a
# new file goes on the core or the UI list on purpose and is never left out
# of the build unseen.
function(sonette_check_sources_listed)
  file(GLOB present CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(file IN LISTS present)
    if(NOT file IN_LIST ARGN)
      message(FATAL_ERROR "${file} is on no source list of ${CMAKE_CURRENT_LIST_FILE}: "
                          "add it to the core list (QtCore only) or to the UI list")
    endif()
  endforeach()
endfunction()
