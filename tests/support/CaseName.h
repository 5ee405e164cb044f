#pragma once

#include <gtest/gtest.h>

#include <string>

namespace tarnivo {

// Names a table test's case after its row's `name`, so a failure says which row.
struct CaseName {
    template <typename Row> std::string operator()(const testing::TestParamInfo<Row>& row) const
    {
        return row.param.name;
    }
};

} // namespace tarnivo
