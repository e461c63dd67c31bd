# KIVARO61_SANITIZE=address,undefined builds everything with those sanitizers.
if(KIVARO61_SANITIZE)
  add_compile_options(-fsanitize=${KIVARO61_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${KIVARO61_SANITIZE})
endif()
