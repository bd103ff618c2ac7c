#pragma once
// Configuration records by type id. Each type has a pool: a free list
// (records given back, oldest first) and an in-use list. A record carries
// the type it was made for and always goes back to that pool, whatever type
// its element named. A record handed out again starts with the defaults and
// no children; one given back takes its child records back with it.
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>

class CfgGui;

class CfgFactory {
 public:
  CfgFactory() = default;
  virtual ~CfgFactory();
  CfgFactory(const CfgFactory&) = delete;
  CfgFactory& operator=(const CfgFactory&) = delete;

  // Null for a type nobody registered or when memory runs out.
  virtual CfgGui* Create(int32_t type);
  // 1 when taken back; 0 for null or a record that is not in use here.
  virtual int Destroy(CfgGui* record);

  size_t FreeCount(int32_t type) const;
  size_t InUseCount(int32_t type) const;

 private:
  struct Pool {
    std::list<CfgGui*> free;
    std::list<CfgGui*> inUse;
  };
  std::map<int32_t, Pool> pools_;
};
