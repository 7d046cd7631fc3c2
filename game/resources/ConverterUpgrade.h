#pragma once
// Faster converters: once bought (its purchase's hook calls Fit) each of
// `converters` turns an item every `secondsPerItem` at most. The purchase is
// saved and restoring it calls Fit again; a converter already faster keeps its
// pace.

#include <boost/describe.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Taker;

class ConverterUpgrade : public engine::Component {
 public:
  std::vector<engine::Ref<Taker>> converters;
  float secondsPerItem = 0.5f;

  void Fit();

  BOOST_DESCRIBE_CLASS(ConverterUpgrade, (), (converters, secondsPerItem, Fit), (), ())
};
