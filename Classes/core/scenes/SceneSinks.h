/*
 * Declares the two receivers that change scenes on the server's word, each with one global
 * instance. The first looks up a pair of static handlers by load kind; the second handles a change
 * of map and prepares the screen that the first one's LoginGame handlers start and finish.
 */
#pragma once

#include "IMessageDispatch.h"

/// Turns the server's load starts and finishes into loading screens and overlays.
class CInteractMsgDispatchSink final : public IMessageRootDispatchSink {
public:
    void OnRecv(Bytes message) override;

private:
    using Handler = void (*)(Bytes data);
    /// What a load kind does when it starts and when it finishes; null does nothing.
    struct SLoadHandlers {
        // Compared with the 16-bit number that opens the payload; the handlers get only the bytes
        // after it.
        uint16_t kind;
        Handler start;
        Handler finish;
    };
    // The size is left open here, so code that needs the end of the table has to follow its
    // definition in the source file.
    static const SLoadHandlers m_handlers[];

    static void OnLoadDataStart(Bytes payload);
    static void OnLoadDataFinish(Bytes payload);

    static void OnStartLoginGame(Bytes);
    static void OnFinishLoginGame(Bytes);
    static void OnStartBackCity(Bytes data);
    static void OnFinishBackCity(Bytes);
    static void OnStartEntryArea(Bytes);
    static void OnFinishEntryArea(Bytes);
    static void OnStartEntryExpedition(Bytes);
    static void OnFinishEntryExpedition(Bytes);
    static void OnFinishEntryBattle(Bytes);
    static void OnStartEntryArena(Bytes);
    static void OnFinishEntryArena(Bytes);
    static void OnStartEntryAreaFight(Bytes);
    static void OnFinishEntryAreaFight(Bytes);
    static void OnStartEntryExpeditionFight(Bytes);
    static void OnFinishEntryExpeditionFight(Bytes);
    static void OnStartEntryBattleFight(Bytes);
    static void OnFinishEntryBattleFight(Bytes);
    static void OnStartEntryArenaFight(Bytes);
    static void OnFinishEntryArenaFight(Bytes);
    static void OnStartBackArea(Bytes);
    static void OnFinishBackArea(Bytes);
    static void OnStartBackExpedition(Bytes);
    static void OnFinishBackExpedition(Bytes);
    static void OnStartBackBattle(Bytes);
    static void OnFinishBackBattle(Bytes);
    static void OnStartBackArena(Bytes);
    static void OnFinishBackArena(Bytes);
    static void OnStartEntryHunter(Bytes);
    static void OnFinishEntryHunter(Bytes);
    static void OnStartGeneralLayer(Bytes data);
    static void OnFinishGeneralLayer(Bytes data);
    // Nothing is left to do here: the stop event and the notice that the scene goes are sent
    // before the handler is called.
    static void OnStartShamLoadLayer(Bytes) {}
    static void OnFinishShamLoadLayer(Bytes);
};

/// Drops the mirrored world and loads the lord anew into the map that the server names.
class CChangMapMsgDispatchSink final : public IMessageThingDispatchSink {
public:
    // Unlike the sink above, this one gets a bare payload with no header to split off.
    void OnRecv(Bytes payload) override;
};

extern CInteractMsgDispatchSink g_InteractMsgDispatchSink;
extern CChangMapMsgDispatchSink g_ChangeMapMsgDispatchSink;
