// velmora for C++: owning results, typed views of the decoded blocks, errors
// as std::error_code with a reason, and printing, over the six functions of
// velmora.h. Header-only; C++17 and later, with or without exceptions.
//
//   velmora::Result<velmora::Block> r = velmora::deserialize(text);
//   if (!r) return r.error();                   // a std::error_code; r.reason() says why
//   for (const RealPlayReq_1003& x : *r->records<RealPlayReq_1003>()) ...
//
// This is all of it; each part stands alone as well:
//   velmora/base.hpp      status, error category, Result, Text, Block, the untyped calls
//   velmora/views.hpp     typed views and builders, on the generated velmora/messages.hpp
//   velmora/print.hpp     for_each_field, to_string, operator<< (and std::format where there is one)
//   velmora/catalogue.hpp velmora::Message<Cmd, Type>, opt-in
#ifndef VELMORA_HPP
#define VELMORA_HPP

#include "velmora/base.hpp"
#include "velmora/print.hpp"
#include "velmora/views.hpp"

#endif  // VELMORA_HPP
