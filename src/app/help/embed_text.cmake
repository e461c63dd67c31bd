# Writes OUTPUT, a C++ source defining kv::builtInHelpText() as the bytes of INPUT, at build
# time, so that the help text stays one plain file of the repository.
file(READ ${INPUT} bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," numbers "${bytes}")
file(WRITE ${OUTPUT}
  "// Made by embed_text.cmake from help.txt; do not edit.\n"
  "#include \"app/help/help_text.h\"\n"
  "namespace kv {\n"
  "namespace {\n"
  "constexpr unsigned char kText[] = {${numbers}0};\n"
  "}  // namespace\n"
  "std::string_view builtInHelpText() {\n"
  "    return {reinterpret_cast<const char*>(kText), sizeof kText - 1};\n"
  "}\n"
  "}  // namespace kv\n")
