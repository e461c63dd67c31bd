# Writes OUTPUT, a C++ source defining FUNCTION (a qualified name that HEADER declares, returning
# std::string_view) as the bytes of INPUT, at build time, so that a text the programs carry
# stays one plain file of the repository. Run by kivaro61_embed_text.
file(READ ${INPUT} bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," numbers "${bytes}")
get_filename_component(name ${INPUT} NAME)
file(WRITE ${OUTPUT}
  "// Made by embed_text.cmake from ${name}; do not edit.\n"
  "#include \"${HEADER}\"\n"
  "namespace {\n"
  "constexpr unsigned char kText[] = {${numbers}0};\n"
  "}  // namespace\n"
  "std::string_view ${FUNCTION}() {\n"
  "    return {reinterpret_cast<const char*>(kText), sizeof kText - 1};\n"
  "}\n")
