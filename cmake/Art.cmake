# Bakes art/<atlas>/*.svg into build/<preset>/assets/Atlases/<atlas>_N.png and
# <atlas>.json. Each SVG is rasterized by its own command, so an edit draws
# only that file again; the pack of its folder then runs again. art/bg/ is
# baked one texture per picture.
set(LUMBREL_ART_DIR ${PROJECT_SOURCE_DIR}/art)
set(LUMBREL_ATLAS_DIR ${CMAKE_BINARY_DIR}/assets/Atlases)
set(LUMBREL_ART_PNG_DIR ${CMAKE_BINARY_DIR}/art)
find_program(RSVG_CONVERT rsvg-convert)

file(GLOB art_folders LIST_DIRECTORIES true CONFIGURE_DEPENDS ${LUMBREL_ART_DIR}/*)
set(art_manifests)
foreach(folder ${art_folders})
  if(NOT IS_DIRECTORY ${folder})
    continue()
  endif()
  get_filename_component(atlas ${folder} NAME)
  file(GLOB svgs CONFIGURE_DEPENDS ${folder}/*.svg)
  if(NOT svgs)
    continue()
  endif()
  if(NOT RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert is needed to bake art/ (scripts/setup installs it)")
  endif()
  # The board's tiles draw at most at 0.7 of their canvas size, so they are
  # rasterized smaller to share one page: a board is then a handful of draw calls.
  set(zoom)
  if(atlas STREQUAL "tiles")
    set(zoom --zoom 0.75)
  endif()
  set(pairs)
  set(pngs)
  foreach(svg ${svgs})
    get_filename_component(name ${svg} NAME_WE)
    set(png ${LUMBREL_ART_PNG_DIR}/${atlas}/${name}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMBREL_ART_PNG_DIR}/${atlas}
      COMMAND ${RSVG_CONVERT} ${zoom} -o ${png} ${svg}
      DEPENDS ${svg} COMMENT "Rasterizing ${atlas}/${name}.svg" VERBATIM)
    list(APPEND pairs ${svg} ${png})
    list(APPEND pngs ${png})
  endforeach()
  set(mode)
  if(atlas STREQUAL "bg")
    set(mode --single)
  endif()
  set(manifest ${LUMBREL_ATLAS_DIR}/${atlas}.json)
  add_custom_command(OUTPUT ${manifest}
    COMMAND lumbrel-bake --atlas ${atlas} --out ${LUMBREL_ATLAS_DIR} ${mode} ${pairs}
    DEPENDS lumbrel-bake ${pngs} ${svgs} COMMENT "Packing atlas ${atlas}" VERBATIM)
  list(APPEND art_manifests ${manifest})
  # The backgrounds dialog shows every scene at once: small copies on one page
  # keep it from holding six full-screen pictures.
  if(atlas STREQUAL "bg")
    set(thumb_pairs)
    set(thumb_pngs)
    set(thumb_svgs)
    foreach(svg ${svgs})
      get_filename_component(name ${svg} NAME_WE)
      if(name MATCHES "^(deco_|floor)")
        continue()
      endif()
      set(png ${LUMBREL_ART_PNG_DIR}/bg_thumb/${name}.png)
      add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMBREL_ART_PNG_DIR}/bg_thumb
        COMMAND ${RSVG_CONVERT} --zoom 0.25 -o ${png} ${svg}
        DEPENDS ${svg} COMMENT "Rasterizing bg_thumb/${name}.svg" VERBATIM)
      list(APPEND thumb_pairs ${svg} ${png})
      list(APPEND thumb_pngs ${png})
      list(APPEND thumb_svgs ${svg})
    endforeach()
    set(thumb_manifest ${LUMBREL_ATLAS_DIR}/bg_thumb.json)
    add_custom_command(OUTPUT ${thumb_manifest}
      COMMAND lumbrel-bake --atlas bg_thumb --out ${LUMBREL_ATLAS_DIR} ${thumb_pairs}
      DEPENDS lumbrel-bake ${thumb_pngs} ${thumb_svgs} COMMENT "Packing atlas bg_thumb" VERBATIM)
    list(APPEND art_manifests ${thumb_manifest})
  endif()
endforeach()
add_custom_target(lumbrel_art ALL DEPENDS ${art_manifests})
