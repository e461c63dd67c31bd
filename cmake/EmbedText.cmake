# kivaro61_embed_text(TARGET FILE HEADER FUNCTION): builds the bytes of FILE into TARGET as the
# text that FUNCTION returns (a qualified name declared in HEADER, returning std::string_view).
function(kivaro61_embed_text target file header function)
  get_filename_component(name ${file} NAME)
  string(MAKE_C_IDENTIFIER ${name} id)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/embedded_${id}.cpp)
  add_custom_command(OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${source} -DHEADER=${header}
            -DFUNCTION=${function} -P ${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake
    DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake
    COMMENT "Building ${name} in")
  target_sources(${target} PRIVATE ${source})
endfunction()
