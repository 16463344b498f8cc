# tavin_module(<folder> [EXCLUDE <regex>] [USES <targets>...])
#
# Makes the static library tavin_<folder> from everything under src/<folder>. A module's headers are reached
# through a folder that holds a link to it alone, so including a module that isn't in USES fails to compile.
function(tavin_module folder)
  cmake_parse_arguments(ARG "" "EXCLUDE" "USES" ${ARGN})
  set(source_dir "${PROJECT_SOURCE_DIR}/src/${folder}")
  set(include_dir "${PROJECT_BINARY_DIR}/include/${folder}")
  file(MAKE_DIRECTORY "${include_dir}")
  file(CREATE_LINK "${source_dir}" "${include_dir}/${folder}" SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${source_dir}/*.cpp")
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  add_library(tavin_${folder} STATIC ${sources})
  target_include_directories(tavin_${folder} PUBLIC "${include_dir}")
  target_link_libraries(tavin_${folder} PUBLIC ${ARG_USES})
endfunction()
