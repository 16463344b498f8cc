# tavin_module(<folder> [EXCLUDE <regex>] [HIDE <subfolder>] [USES <targets>...])
#
# Makes the static library tavin_<folder> from everything under src/<folder>. A module's headers are reached
# through a folder that holds a link to it alone, so including a module that isn't in USES fails to compile.
# HIDE keeps a subfolder's headers out of that folder, for a target of its own that fences them with
# tavin_fence.
function(tavin_module folder)
  cmake_parse_arguments(ARG "" "EXCLUDE;HIDE" "USES" ${ARGN})
  set(source_dir "${PROJECT_SOURCE_DIR}/src/${folder}")
  set(include_dir "${PROJECT_BINARY_DIR}/include/${folder}")
  set(link "${include_dir}/${folder}")
  if(ARG_HIDE)
    # A folder of links, one for each entry but the hidden one. A build made before the fence holds one link
    # to the whole module there, which must go first, or the links would be made in the sources.
    if(IS_SYMLINK "${link}")
      file(REMOVE "${link}")
    endif()
    file(MAKE_DIRECTORY "${link}")
    file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS "${source_dir}/*")
    foreach(entry ${entries})
      get_filename_component(name "${entry}" NAME)
      if(NOT name STREQUAL ARG_HIDE)
        file(CREATE_LINK "${entry}" "${link}/${name}" SYMBOLIC)
      endif()
    endforeach()
  else()
    file(MAKE_DIRECTORY "${include_dir}")
    file(CREATE_LINK "${source_dir}" "${link}" SYMBOLIC)
  endif()

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${source_dir}/*.cpp")
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  add_library(tavin_${folder} STATIC ${sources})
  target_include_directories(tavin_${folder} PUBLIC "${include_dir}")
  target_link_libraries(tavin_${folder} PUBLIC ${ARG_USES})
endfunction()

# tavin_fence(<target> <folder>/<subfolder>)
#
# Gives a target the headers of src/<folder>/<subfolder>, which tavin_module hid, under the same path, so that
# only what links the target can include them.
function(tavin_fence target path)
  set(include_dir "${PROJECT_BINARY_DIR}/include/${target}")
  get_filename_component(parent "${include_dir}/${path}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${path}" "${include_dir}/${path}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${include_dir}")
endfunction()
