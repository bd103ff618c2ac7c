#include "mahjong/rules/WaitingTileSearch.h"

#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/MahRuleEngineImpl.h"
#include "mahjong/rules/TileList.h"

namespace {

// The codes a list holds, each once, ascending.
void DistinctCodes(const TileList& tiles, TileList& out)
{
    std::array<bool, 256> held{};
    for (MahTile t : tiles)
        held[t] = true;
    out.clear();
    for (int code = 0; code < 256; ++code) {
        if (held[static_cast<std::size_t>(code)])
            out.push_back(static_cast<MahTile>(code));
    }
}

} // namespace

void WaitingTileSearch::Prepare(const MahRuleEngine& engine, const WildContext& context,
                                const std::vector<WinPatternId>& patterns)
{
    const MahRuleEngineImpl& impl = *engine.GetImpl();
    // Prepared for the same rules, wild tiles and patterns already: nothing
    // to work out again (a replaced GetAllTiles may answer differently at
    // any call, so that engine is asked each time).
    if (IsPreparedFor(engine) && m_context == context && m_patterns == patterns)
        return;
    m_engine = &engine;
    m_revision = impl.GetRevision();
    const bool keepable =
        !engine.Replaces(&MahRuleEngine::GetAllTiles) && !engine.Replaces(&MahRuleEngine::GetImpl);
    m_keptOperations = keepable ? virtual_slots::TableOf(&engine) : nullptr;
    m_context = context;
    m_patterns = patterns;
    m_pairAndSets = m_sevenPairs = m_otherPatterns = false;
    for (WinPatternId id : m_patterns) {
        m_pairAndSets |= id == 1;
        m_sevenPairs |= id == 2;
        m_otherPatterns |= id != 1 && id != 2;
    }
    m_decomposer.emplace(DecomposerOf(impl, m_context));

    // The distinct tiles of the tile set.
    if (engine.Replaces(&MahRuleEngine::GetAllTiles)) {
        engine.GetAllTiles(m_allTiles);
        DistinctCodes(m_allTiles, m_distinctTiles);
        m_candidates = &m_distinctTiles;
    } else {
        m_candidates = &impl.GetTileSetCodes();
    }

    // The counted and standard ways stand in for the decomposition of a
    // sorted list and for the owner's operations it calls.
    const bool ownOperations =
        !engine.Replaces(&MahRuleEngine::DecomposeByPattern) && !engine.Replaces(&MahRuleEngine::SortHand)
        && !engine.Replaces(&MahRuleEngine::SplitWildTiles) && !engine.Replaces(&MahRuleEngine::ListPairs)
        && !engine.Replaces(&MahRuleEngine::IsWildTile) && !engine.Replaces(&MahRuleEngine::MapWildTile)
        && !engine.Replaces(&MahRuleEngine::IsSubstituteTile);
    if (!ownOperations)
        m_way = Way::General;
    else if (m_context.wildTiles.empty() && impl.HasStandardSets())
        m_way = Way::Standard;
    else
        m_way = Way::Counted;
}

// --- the general way ------------------------------------------------------------

bool WaitingTileSearch::DecomposesWith(const TileList& tiles, MahTile t)
{
    m_trial = tiles;
    AppendTile(m_trial, t);
    for (WinPatternId id : m_patterns) {
        if (m_engine->DecomposeByPattern(id, m_trial, m_context, m_readings))
            return true;
    }
    return false;
}

// --- the counted and standard ways ---------------------------------------------------

void WaitingTileSearch::CountHand(const TileList& hand)
{
    m_faces = FaceCounts{};
    m_size = 0;
    m_stray = 0;
    m_singles = 0;
    for (MahTile t : hand)
        Count(t, 1);
}

void WaitingTileSearch::Count(MahTile held, int delta)
{
    m_size += delta;
    // Without wild tiles every tile counts under its own code.
    const bool counted = m_way == Way::Standard ? IsGroupTile(held) : m_decomposer->CountTile(held, m_faces, delta);
    if (!counted) {
        m_stray += delta;
    } else if (m_way == Way::Standard) {
        const int count = m_faces.counts[held] + delta;
        m_faces.counts[held] = static_cast<std::uint8_t>(count);
        m_faces.tiles += delta;
        // One tile in or out turns the face's count odd or even.
        m_singles += count % 2 == 1 ? 1 : -1;
    }
}

bool WaitingTileSearch::BeginHand()
{
    // The hand with one more tile read on counts: no stray tile in it, no
    // more tiles than a search takes.
    const std::size_t size = static_cast<std::size_t>(m_size) + 1;
    const bool countable = m_stray == 0 && size <= static_cast<std::size_t>(kMaxSearchTiles);
    m_tryPairAndSets = countable && m_pairAndSets;
    m_trySevenPairs = countable && m_sevenPairs && HandDecomposer::FitsSize(2, size);
    if (m_way == Way::Standard) {
        // Seven pairs need the one single to be paired.
        m_trySevenPairs = m_trySevenPairs && m_singles == 1;
        m_tryPairAndSets = m_tryPairAndSets && m_groups.SettleForOneMore(m_faces.counts);
    }
    return m_tryPairAndSets || m_trySevenPairs || m_otherPatterns;
}

bool WaitingTileSearch::CompletesWith(const TileList& tiles, MahTile t)
{
    if (m_way == Way::Standard) {
        if ((m_tryPairAndSets || m_trySevenPairs) && NextToHand(t)) {
            if (m_tryPairAndSets && m_groups.WinsWith(m_faces.counts, t))
                return true;
            // The one single paired: t is that single.
            if (m_trySevenPairs && m_faces.counts[t] % 2 == 1)
                return true;
        }
    } else if ((m_tryPairAndSets || m_trySevenPairs) && m_decomposer->CountTile(t, m_faces, 1)) {
        const bool complete = (m_tryPairAndSets && m_decomposer->HasCountedReading(1, m_faces))
                              || (m_trySevenPairs && m_decomposer->HasCountedReading(2, m_faces));
        m_decomposer->CountTile(t, m_faces, -1);
        if (complete)
            return true;
    }
    if (!m_otherPatterns)
        return false;
    m_trial = tiles;
    AppendTile(m_trial, t);
    for (WinPatternId id : m_patterns) {
        if (id != 1 && id != 2 && m_engine->GetImpl()->HasDecomposition(id, m_trial, m_context))
            return true;
    }
    return false;
}

// --- the searches ---------------------------------------------------------------------

void WaitingTileSearch::Start(const TileList& hand)
{
    if (m_way == Way::General || m_otherPatterns) {
        m_sorted = hand;
        m_engine->SortHand(m_sorted, m_context);
    }
    if (m_way != Way::General)
        CountHand(hand);
}

template <typename Visit>
void WaitingTileSearch::ForEachWaitingTile(const TileList& tiles, Visit&& visit)
{
    if (m_way != Way::General && !BeginHand())
        return;
    for (MahTile t : *m_candidates) {
        const bool completes = m_way == Way::General ? DecomposesWith(tiles, t) : CompletesWith(tiles, t);
        if (completes && !visit(t))
            return;
    }
}

void WaitingTileSearch::FindWaitingTiles(const TileList& hand, TileList& out)
{
    out.clear();
    if (!m_engine)
        return;
    Start(hand);
    ForEachWaitingTile(m_sorted, [&out](MahTile t) {
        out.push_back(t);
        return true;
    });
}

void WaitingTileSearch::FindReadyDiscards(const TileList& hand, TileList& out, bool firstOnly)
{
    out.clear();
    if (!m_engine)
        return;
    Start(hand);
    DistinctCodes(hand, m_discards);
    for (MahTile d : m_discards) {
        // The hand less its first copy of the discard.
        if (m_way == Way::General || m_otherPatterns) {
            m_rest = m_sorted;
            RemoveTile(m_rest, d);
        }
        if (m_way != Way::General)
            Count(d, -1);
        bool waiting = false;
        ForEachWaitingTile(m_rest, [&waiting](MahTile) {
            waiting = true;
            return false;
        });
        if (m_way != Way::General)
            Count(d, 1);
        if (waiting) {
            out.push_back(d);
            if (firstOnly)
                return;
        }
    }
}
