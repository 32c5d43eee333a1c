#pragma once

#include <string>

// The operator's personal and station data, always in this order.
struct OperatorData {
  std::string opName;           // 24
  std::string opStreet;         // 16
  std::string opCity;           // 20
  std::string opProvince;       // 2
  std::string stationLocation;  // 20
  std::string stationProvince;  // 2
  std::string equipment;        // 11
  std::string finalTx;          // 10
  std::string watts;            // 3
  std::string aerial;           // 8
};
