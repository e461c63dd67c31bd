# One set of warnings for every target of ours; CI turns them into errors.
option(KIVARO61_WERROR "Treat compiler warnings as errors" OFF)

function(kivaro61_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wimplicit-fallthrough)
  if(KIVARO61_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
