# Every picture of the game, built from content/art into the generated content root:
#   <path>.svg                     -> content/<path>.png
#   <path>/<name>_atlaspkg/*.svg   -> sprites of the atlas content/<path>/<name>.png + <name>_atlaspkg.json
#   <path>/<family>.family.json    -> a picture per member in content/<path>/ (or sprites of the atlas
#                                     when <path> is an atlas folder)
#   defs/                          -> the shared palette and shapes every picture depends on
#   docs/*.svg                     -> pictures for the art direction, in <build>/art/docs
set(art_root ${PROJECT_SOURCE_DIR}/content/art)
set(art_out ${CMAKE_BINARY_DIR}/content)
set(art_work ${CMAKE_BINARY_DIR}/art)
file(GLOB art_style CONFIGURE_DEPENDS ${art_root}/defs/*)
file(GLOB_RECURSE art_svgs CONFIGURE_DEPENDS RELATIVE ${art_root} ${art_root}/*.svg)
file(GLOB_RECURSE art_families CONFIGURE_DEPENDS RELATIVE ${art_root} ${art_root}/*.family.json)
list(SORT art_svgs)
list(SORT art_families)

set(art_outputs)
set(art_atlases)

# Records an input of the atlas folder `dir`.
macro(art_atlas_input dir input)
  string(MAKE_C_IDENTIFIER "${dir}" atlas_id)
  if(NOT DEFINED art_atlas_${atlas_id})
    list(APPEND art_atlases ${dir})
    set(art_atlas_${atlas_id})
    set(art_atlas_deps_${atlas_id})
  endif()
  list(APPEND art_atlas_${atlas_id} ${input})
endmacro()

foreach(rel ${art_svgs})
  if(rel MATCHES "^defs/")
    continue()
  endif()
  get_filename_component(dir ${rel} DIRECTORY)
  get_filename_component(name ${rel} NAME_WLE)
  set(work ${art_work}/${dir}/${name}.svg)
  if(dir MATCHES "_atlaspkg$")
    set(png ${art_work}/${dir}/${name}.png)
    art_atlas_input(${dir} ${png})
  elseif(rel MATCHES "^docs/")
    set(png ${art_work}/${dir}/${name}.png)
    list(APPEND art_outputs ${png})
  else()
    set(png ${art_out}/${dir}/${name}.png)
    list(APPEND art_outputs ${png})
  endif()
  add_custom_command(OUTPUT ${png}
                     BYPRODUCTS ${work}
                     COMMAND artgen picture ${art_root} ${art_root}/${rel} ${png} ${work}
                     DEPENDS artgen ${art_root}/${rel} ${art_style}
                     COMMENT "Drawing ${rel}"
                     VERBATIM)
endforeach()

foreach(rel ${art_families})
  get_filename_component(dir ${rel} DIRECTORY)
  get_filename_component(file ${rel} NAME)
  string(REGEX REPLACE "\\.family\\.json$" "" name ${file})
  set(manifest ${art_work}/${dir}/${name}.family.txt)
  if(dir MATCHES "_atlaspkg$")
    set(out_dir ${art_work}/${dir})
    set(work_dir ${art_work}/${dir})
    art_atlas_input(${dir} @${manifest})
    string(MAKE_C_IDENTIFIER "${dir}" atlas_id)
    list(APPEND art_atlas_deps_${atlas_id} ${manifest})
  else()
    set(out_dir ${art_out}/${dir})
    set(work_dir ${art_work}/${dir}/${name}.family)
    list(APPEND art_outputs ${manifest})
  endif()
  add_custom_command(OUTPUT ${manifest}
                     COMMAND artgen family ${art_root} ${art_root}/${rel} ${out_dir} ${work_dir} ${manifest}
                     DEPENDS artgen ${art_root}/${rel} ${art_style}
                     COMMENT "Drawing the family ${rel}"
                     VERBATIM)
endforeach()

foreach(dir ${art_atlases})
  string(MAKE_C_IDENTIFIER "${dir}" atlas_id)
  get_filename_component(parent ${dir} DIRECTORY)
  get_filename_component(folder ${dir} NAME)
  string(REGEX REPLACE "_atlaspkg$" "" atlas ${folder})
  set(image ${art_out}/${parent}/${atlas}.png)
  set(description ${art_out}/${parent}/${folder}.json)
  set(pngs ${art_atlas_${atlas_id}})
  list(FILTER pngs EXCLUDE REGEX "^@")
  add_custom_command(OUTPUT ${image} ${description}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${art_out}/${parent}
                     COMMAND atlaspack ${image} ${description} ${art_atlas_${atlas_id}}
                     DEPENDS atlaspack ${pngs} ${art_atlas_deps_${atlas_id}}
                     COMMENT "Packing the atlas ${dir}"
                     VERBATIM)
  list(APPEND art_outputs ${image} ${description})
endforeach()

add_custom_target(shelter_art ALL DEPENDS ${art_outputs})
