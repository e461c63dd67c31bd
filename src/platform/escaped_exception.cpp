/*
 * Rethrows the exception being handled to sort it by type and put it into words, so the caller
 * passes nothing in; with no exception current, the bare throw would end the program.
 */
#include "platform/escaped_exception.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "platform/failure.h"

namespace kv {
namespace {

std::string typeName(const std::type_info* type) {
    if (type == nullptr) return "an exception of unknown type";
    int status = 0;
    // The readable name is allocated with malloc, hence free; it is copied into the result before
    // the buffer goes.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? readable.get() : type->name();
}

}  // namespace

std::string escapedException() {
    try {
        throw;
    } catch (const std::exception& error) {
        return typeName(&typeid(error)) + ": " + error.what();
    } catch (const Failure& failure) {
        return "failure " + std::to_string(failure.code);
    } catch (...) {
        return typeName(abi::__cxa_current_exception_type());
    }
}

}  // namespace kv
