// The pack-reward handlers: after the shop manager granted a completed order's rows, one handler
// picked by the order's pack shows the order and does the pack's own work (a pass turns gold, a
// chain counts on and unlocks its next pack, an event's record learns the purchase).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct OrderReward;

// The base of every handler: by default it takes no pack and does nothing.
class PurchaserHandler {
public:
    virtual ~PurchaserHandler() = default;
    virtual std::string GetPHandlerID() const { return "Invalid"; }
    // Whether the handler takes a pack whose id is not its own.
    virtual bool MatchBagID(const std::string& /*bagId*/) const { return false; }
    virtual void HandleOrder(const OrderReward& /*order*/) {}
};

class PHandlerRegister {
public:
    // The handlers, in the order they register and are tried.
    class DefaultPHandler;
    class IMPHandler;
    class IMFoundPHandler;
    class GoldBattlePassPHandler;
    class MoneyBoxPHandler;
    class GoldBlessPHandler;
    class LinkGiftHandler;
    class GrowthFundPHandler;
    class GoblinGiftHandler;
    class GoblinsFoundPHandler;
    class ChainGiftHandler;
    class HalloweenBattlePassHandler;
    class FestivalBattlePassHandler;
    class ValhallaGiftHandler;
    class JackCardGiftHandler;

    using Entry = std::pair<std::string, std::unique_ptr<PurchaserHandler>>;

    PHandlerRegister();
    ~PHandlerRegister();
    PHandlerRegister(PHandlerRegister&&) noexcept;
    PHandlerRegister& operator=(PHandlerRegister&&) noexcept;

    // Creates one of each handler; a second handler of an id is logged and left out, and so is a
    // handler whose id the catalogue lacks. Runs once; a later call does nothing.
    void RegiesterHandlers();
    // The handler of the pack: the first whose id equals it or whose match rule takes it, else
    // the default one. Registers first when nothing is registered.
    PurchaserHandler& Match(const std::string& bagId);
    void HandleOrder(const OrderReward& order);

    const std::vector<Entry>& handlers() const { return handlers_map; }

    int handled = 0;  ///< orders handed over so far

private:
    std::unique_ptr<PurchaserHandler> default_handler;
    std::vector<Entry> handlers_map;  ///< in registration order; ids unique
};
