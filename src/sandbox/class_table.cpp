/*
 * Passes a bridge call on by class name and then by method name to its handler, and throws a
 * BridgeError when either name is unknown.
 */
#include "sandbox/class_table.h"

namespace sandbox {

engine::BridgeValue MethodTable::Call(const engine::BridgeCall& call) const {
  const auto method = m_methods.find(call.method);
  if (method == m_methods.end()) throw engine::BridgeError(call, "no such method");
  return method->second(call);
}

engine::BridgeValue ClassTable::Call(const engine::BridgeCall& call) {
  // Uses find because operator[] would add an empty class for an unknown name.
  const auto methods = m_classes.find(call.className);
  if (methods == m_classes.end()) throw engine::BridgeError(call, "no such class");
  return methods->second.Call(call);
}

}  // namespace sandbox
