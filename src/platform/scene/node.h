#pragma once

#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <limits>
#include <memory>
#include <vector>

namespace varnholt {

class Canvas;
class Scene;

// Where a node lands in the view during one frame.
struct Placement {
    QTransform ToPixels;       // from the node's own axes
    QTransform SceneToPixels;  // from the scene's axes

    bool operator==(const Placement&) const = default;
};

// The length that one unit of a transform's x or y axis takes on.
double ScaleX(const QTransform& transform);
double ScaleY(const QTransform& transform);

// An object of a scene. A plain node only groups and places its children, which it owns; subclasses draw.
// Lengths are in scene units with y up, angles in degrees anticlockwise.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    template <class T = Node, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // The node is gone at once for drawing and for every NodeRef. Its memory is freed with the next frame, so a node
    // may destroy itself or a neighbour in the middle of Advance.
    void Destroy();
    void DestroyChildren();
    void DestroyAfter(float seconds) { timeToLive_ = seconds; }

    // Changes the parent while the node keeps its place, heading and size in the scene.
    void Reparent(Node& parent);
    std::vector<Node*> Children() const;

    QPointF Position() const { return position_; }
    void SetPosition(QPointF position) { Change(position_, position); }
    double Rotation() const { return rotation_; }
    void SetRotation(double degrees) { Change(rotation_, degrees); }
    QPointF Scale() const { return scale_; }
    void SetScale(double x, double y) { Change(scale_, QPointF{x, y}); }
    void SetScale(double factor) { SetScale(factor, factor); }
    // Moves along the node's own, turned axes; the scale plays no part.
    void Translate(QPointF offset);

    QTransform LocalTransform() const;
    QTransform WorldTransform() const;
    QPointF WorldPosition() const;
    void SetWorldPosition(QPointF position);
    double WorldRotation() const;

    // An inactive node and its children are neither drawn nor advanced.
    bool IsActive() const { return active_; }
    void SetActive(bool active) { Change(active_, active); }
    // Added to the parent's order. A higher order is drawn later; equal orders are drawn in the order of the tree.
    int Order() const { return order_; }
    void SetOrder(int order) { Change(order_, order); }
    // Multiplied with the parent's opacity.
    double Opacity() const { return opacity_; }
    void SetOpacity(double opacity) { Change(opacity_, opacity); }

protected:
    // The pixels that Paint may touch. A node whose bounds lie outside the view is not painted.
    virtual QRectF Bounds(const Placement&) const { return {}; }
    virtual void Paint(Canvas&, const Placement&) {}
    virtual void Advance(float /*seconds*/) {}

    // Asks for the node to be drawn again.
    void Touch();

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Touch();
    }

    // Null while the node is still being constructed.
    Scene* OwningScene() const;

private:
    friend class Scene;
    template <class T>
    friend class NodeRef;

    Node& Adopt(std::unique_ptr<Node> child);
    void MarkDestroyed();
    void NeedTidying() const;
    void AdvanceTree(float seconds, unsigned step);
    void FreeDestroyed();

    Scene* scene_ = nullptr;  // set on the root only
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;     // a child that moved to another parent leaves a hole
    std::shared_ptr<Node> self_{this, [](Node*) {}};  // what a NodeRef watches; empty once destroyed
    QPointF position_;
    QPointF scale_{1, 1};
    double rotation_ = 0;
    double opacity_ = 1;
    float timeToLive_ = std::numeric_limits<float>::infinity();
    int order_ = 0;
    unsigned lastStep_ = 0;
    bool active_ = true;
    bool changed_ = true;
};

// A reference to a node that tests as absent once the node is destroyed.
template <class T = Node>
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(T& node) : node_{static_cast<Node&>(node).self_} {}

    T* Get() const { return static_cast<T*>(node_.lock().get()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !node_.expired(); }

private:
    std::weak_ptr<Node> node_;
};

}  // namespace varnholt
