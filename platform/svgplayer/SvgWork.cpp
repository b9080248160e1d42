/*
 * Adds up the work of drawing a document by turning parent links and references into one graph of
 * what draws what, and walking it depth first so that an element is finished after what it draws.
 * MeasureSvgWork walks first from the resources the style sheets name, then hands their totals to
 * a second walk from the document element. An element met again while still open ends the
 * measuring with loop set, and units and depth stay 0.
 */
#include "svgplayer/SvgWork.h"

#include "svgplayer/SvgSaturating.h"

#include <algorithm>

namespace
{
bool Matches(SvgReference::Kind kind, SvgNode::Kind target)
{
    switch (kind)
    {
    case SvgReference::ANY:
        return true;
    case SvgReference::CLIP:
        return target == SvgNode::CLIP_PATH;
    case SvgReference::MASK:
        return target == SvgNode::MASK;
    case SvgReference::FILTER:
        return target == SvgNode::FILTER;
    case SvgReference::MARKER:
        return target == SvgNode::MARKER;
    }
    return false;
}

// The elements an element draws, as lists of (element, times) kept one after the other.
class Graph
{
public:
    explicit Graph(const SvgTree& tree) : m_tree(tree)
    {
        const size_t count = tree.nodes.size();
        std::vector<std::vector<std::pair<uint32_t, uint64_t>>> edges(count);
        // Starts at 1 because the document element has no parent to index by; every later node
        // needs a valid one.
        for (uint32_t i = 1; i < count; ++i)
            edges[tree.nodes[i].parent].emplace_back(i, 1);
        for (const SvgReference& reference : tree.references)
        {
            const uint64_t times =
                reference.kind == SvgReference::MARKER ? tree.nodes[reference.from].vertices : 1;
            const uint32_t target = Target(reference);
            // A reference that names nothing fitting, or a marker on a shape without vertices,
            // gets no edge, so it adds no work and cannot close a loop.
            if (target != SvgNode::NO_PARENT && times > 0)
                edges[reference.from].emplace_back(target, times);
        }
        m_first.reserve(count + 1);
        for (const auto& list : edges)
        {
            // Offsets into the flat lists: elements with 2, 0 and 1 edges give 0, 2, 2, 3, the
            // final 3 pushed after the loop so that End works for the last element too.
            m_first.push_back(static_cast<uint32_t>(m_targets.size()));
            for (const auto& [target, times] : list)
            {
                m_targets.push_back(target);
                m_times.push_back(times);
            }
        }
        m_first.push_back(static_cast<uint32_t>(m_targets.size()));
    }

    // The element the reference names, when it is one the reference may name; SvgNode::NO_PARENT when not.
    uint32_t Target(const SvgReference& reference) const
    {
        const auto found = m_tree.ids.find(reference.id);
        if (found == m_tree.ids.end() || !Matches(reference.kind, m_tree.nodes[found->second].kind))
            return SvgNode::NO_PARENT;
        return found->second;
    }

    size_t Size() const { return m_tree.nodes.size(); }
    const SvgNode& Node(uint32_t node) const { return m_tree.nodes[node]; }
    uint32_t First(uint32_t node) const { return m_first[node]; }
    uint32_t End(uint32_t node) const { return m_first[node + 1]; }
    uint32_t Target(uint32_t edge) const { return m_targets[edge]; }
    uint64_t Times(uint32_t edge) const { return m_times[edge]; }

private:
    const SvgTree& m_tree;
    std::vector<uint32_t> m_first;
    std::vector<uint32_t> m_targets;
    std::vector<uint64_t> m_times;
};

// What the style sheets add to each element they reach.
struct SheetShare
{
    uint64_t work = 0;   // clip paths, masks and filters, once
    uint64_t marker = 0; // markers, at each vertex
    uint64_t depth = 0;
};

// The work and depth of the elements, each counted once over a walk of its own stack, so that long chains of
// references take no room on the thread's.
class Walk
{
public:
    Walk(const Graph& graph, const SheetShare& sheets)
        : m_graph(graph), m_sheets(sheets), m_work(graph.Size()), m_depth(graph.Size()),
          m_state(graph.Size(), NEW)
    {
    }

    // False when an element reachable from start draws itself.
    bool From(uint32_t start)
    {
        if (m_state[start] == DONE)
            return true;
        std::vector<std::pair<uint32_t, uint32_t>> stack{{start, m_graph.First(start)}};
        m_state[start] = OPEN;
        while (!stack.empty())
        {
            // Both names refer into the top entry, so the edge reached is kept until the walk
            // comes back to it. The emplace_back below may move the entries, hence the continue
            // right after it.
            auto& [node, edge] = stack.back();
            while (edge < m_graph.End(node) && m_state[m_graph.Target(edge)] == DONE)
                ++edge;
            if (edge < m_graph.End(node))
            {
                const uint32_t target = m_graph.Target(edge);
                // An open element is still on the stack: a use inside a group that names the same
                // group finds it open here. The states stay open after this, so the walk cannot be
                // used again.
                if (m_state[target] == OPEN)
                    return false;
                m_state[target] = OPEN;
                stack.emplace_back(target, m_graph.First(target));
                continue;
            }
            Finish(node);
            stack.pop_back();
        }
        return true;
    }

    uint64_t Work(uint32_t node) const { return m_work[node]; }
    uint64_t Depth(uint32_t node) const { return m_depth[node]; }

private:
    enum State : unsigned char
    {
        NEW,
        OPEN,
        DONE
    };

    void Finish(uint32_t node)
    {
        const SvgNode& element = m_graph.Node(node);
        uint64_t work = element.work;
        uint64_t depth = 0;
        for (uint32_t edge = m_graph.First(node); edge < m_graph.End(node); ++edge)
        {
            const uint32_t target = m_graph.Target(edge);
            // The target is done by now and its total final: a marker of 40 units on a shape of 5
            // vertices adds 200.
            work = SvgAdd(work, SvgMultiply(m_work[target], m_graph.Times(edge)));
            depth = std::max(depth, m_depth[target]);
        }
        if (!element.inResource)
        {
            work = SvgAdd(SvgAdd(work, m_sheets.work), SvgMultiply(m_sheets.marker, element.vertices));
            depth = std::max(depth, m_sheets.depth);
        }
        m_work[node] = work;
        // An element that draws nothing else has depth 1, or one more than the deepest sheet
        // resource when the sheets reach it.
        m_depth[node] = depth + 1;
        m_state[node] = DONE;
    }

    const Graph& m_graph;
    const SheetShare& m_sheets;
    std::vector<uint64_t> m_work;
    std::vector<uint64_t> m_depth;
    std::vector<State> m_state;
};
} // namespace

SvgWork MeasureSvgWork(const SvgTree& tree)
{
    SvgWork measured;
    if (tree.nodes.empty())
        return measured;
    const Graph graph(tree);

    // The sheets' resources first, measured without the sheets (they do not reach inside resources).
    SheetShare sheets;
    {
        // The walk keeps a reference to this, so it has to outlive the walk.
        const SheetShare none;
        Walk resources(graph, none);
        for (const SvgReference& reference : tree.sheetReferences)
        {
            const uint32_t target = graph.Target(reference);
            if (target == SvgNode::NO_PARENT)
                continue;
            if (!resources.From(target))
            {
                measured.loop = true;
                return measured;
            }
            // A resource that two sheet references name is added twice, from the same finished
            // total; depth takes only the larger.
            uint64_t& share = reference.kind == SvgReference::MARKER ? sheets.marker : sheets.work;
            share = SvgAdd(share, resources.Work(target));
            sheets.depth = std::max(sheets.depth, resources.Depth(target));
        }
    }
    // A fresh walk, because the totals of the first lack the sheets' shares.
    Walk document(graph, sheets);
    if (!document.From(0))
    {
        measured.loop = true;
        return measured;
    }
    measured.units = document.Work(0);
    measured.depth = document.Depth(0);
    return measured;
}
