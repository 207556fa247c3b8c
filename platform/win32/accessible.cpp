// What a screen reader finds in the window. The labels and the picture are
// painted on the window's surface and have no window a screen reader could
// ask, so the window answers for its surface itself: an accessible object
// whose children are the form's controls in the order they were made (the
// design's order), the painted ones as simple elements (a label as static
// text named by its caption, the picture as a graphic with its description)
// and the windowed ones as the system's objects for their windows.
#include "platform/win32/win32.h"

#include "platform/image.h"
#include "platform/label.h"

#include <oleacc.h>

#include <vector>

namespace plat::win32 {

namespace {

// Makes a child id as COM passes it, a VARIANT holding a 32-bit integer. CHILDID_SELF (0) names
// the object itself, and the controls count from 1.
VARIANT childVariant(LONG id)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// Answers for the form's surface by child id. Most questions go through lookUp() and then one of
// three ways: the surface itself is left to the system's standard object, a windowed control to
// the object of its own window, and a painted one is answered from its Control. The object is
// counted by COM and can outlive the window, so form_ and standard_ may be null at any call.
class SurfaceAccessible final : public IAccessible {
public:
    explicit SurfaceAccessible(Control::Impl *form) : form_(form)
    {
        // The system's own object for the client area; it knows the surface's parent, focus and
        // place. Should it stay null, lookUp() reports failure rather than calling through it.
        CreateStdAccessibleObject(form->hwnd, OBJID_CLIENT, IID_IAccessible,
                                  reinterpret_cast<void **>(&standard_));
    }
    SurfaceAccessible(const SurfaceAccessible &) = delete;
    SurfaceAccessible &operator=(const SurfaceAccessible &) = delete;

    // The window is gone: every question after this fails.
    void disconnect()
    {
        form_ = nullptr;
        // The test lets this run twice: forgetSurface() disconnects first, and the last Release()
        // does so again.
        if (standard_)
            standard_->Release();
        standard_ = nullptr;
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **out) override
    {
        if (!out)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
            *out = static_cast<IAccessible *>(this);
            // The pointer handed out carries a reference of its own, which the caller must
            // release.
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local because the object may be deleted before the return.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            disconnect();
            delete this;
        }
        return ULONG(left);
    }

    // IDispatch: a screen reader calls IAccessible directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override
    {
        if (count)
            *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *,
                                     EXCEPINFO *, UINT *) override
    {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override
    {
        if (!standard_)
            return E_FAIL;
        return standard_->get_accParent(parent);
    }

    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG *count) override
    {
        if (!count)
            return E_POINTER;
        // A disconnected object reports failure instead of a count of 0, which would look like an
        // empty form.
        if (!form_)
            return E_FAIL;
        *count = LONG(children().size());
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        Control::Impl *impl = nullptr;
        const HRESULT found = lookUp(child, impl);
        // The surface's own id (0) is refused too, since it names no child.
        if (found != S_OK || !impl)
            return E_INVALIDARG;
        // S_FALSE with a null object tells the caller to go on asking this object with the same
        // child id.
        if (!impl->hwnd)
            return S_FALSE; // a simple element, answered here
        return AccessibleObjectFromWindow(impl->hwnd, DWORD(OBJID_CLIENT), IID_IDispatch,
                                          reinterpret_cast<void **>(out));
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override
    {
        // The member pointer serves the surface and the windowed controls; the lambda is called
        // for painted controls alone.
        return text(child, name, &IAccessible::get_accName,
                    [](Control::Impl *impl) { return paintedName(impl); });
    }

    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override
    {
        // An empty string makes text() answer S_FALSE, so a painted control has no value.
        return text(child, value, &IAccessible::get_accValue,
                    [](Control::Impl *) { return String(); });
    }

    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override
    {
        return text(child, description, &IAccessible::get_accDescription, [](Control::Impl *impl) {
            // Of the painted controls just a picture has a description; a label yields an empty
            // string and so S_FALSE.
            auto *image = dynamic_cast<Image *>(impl->control);
            return image ? image->description() : String();
        });
    }

    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override
    {
        // A painted control that is not an Image counts as static text.
        return number(child, role, &IAccessible::get_accRole, [](Control::Impl *impl) {
            return LONG(dynamic_cast<Image *>(impl->control) ? ROLE_SYSTEM_GRAPHIC
                                                             : ROLE_SYSTEM_STATICTEXT);
        });
    }

    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override
    {
        return number(child, state, &IAccessible::get_accState, [](Control::Impl *impl) {
            const bool shown = impl->control->visible();
            return LONG(STATE_SYSTEM_READONLY | (shown ? 0 : STATE_SYSTEM_INVISIBLE));
        });
    }

    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override
    {
        return nothing(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT, LONG *topic) override
    {
        if (file)
            *file = nullptr;
        if (topic)
            *topic = 0;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override
    {
        return nothing(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *focus) override
    {
        if (!standard_)
            return E_FAIL;
        return standard_->get_accFocus(focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *selection) override
    {
        if (!selection)
            return E_POINTER;
        VariantInit(selection);
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override
    {
        return nothing(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override { return S_FALSE; }

    HRESULT STDMETHODCALLTYPE accLocation(LONG *left, LONG *top, LONG *width, LONG *height,
                                          VARIANT child) override
    {
        if (!left || !top || !width || !height)
            return E_POINTER;
        Control::Impl *impl = nullptr;
        const HRESULT found = lookUp(child, impl);
        if (found != S_OK)
            return found;
        // standard_ needs no test here, because lookUp() succeeds only when it is set.
        if (!impl)
            return standard_->accLocation(left, top, width, height, child);
        RECT r{};
        if (impl->hwnd) {
            GetWindowRect(impl->hwnd, &r);
        } else {
            // The edges are scaled, not the width, so neighbours that touch in the design still
            // touch on the screen. If scaled() turns 10 into 15 and 110 into 165, a control at 10
            // with width 100 is reported 150 wide.
            r = {scaled(impl->control->bounds().left), scaled(impl->control->bounds().top),
                 scaled(impl->control->bounds().left + impl->control->bounds().width),
                 scaled(impl->control->bounds().top + impl->control->bounds().height)};
            // Painted bounds are relative to the client area, while the caller expects screen
            // coordinates. The rectangle is mapped as its two corner points.
            MapWindowPoints(form_->hwnd, nullptr, reinterpret_cast<POINT *>(&r), 2);
        }
        *left = r.left;
        *top = r.top;
        *width = r.right - r.left;
        *height = r.bottom - r.top;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT *end) override
    {
        if (!end)
            return E_POINTER;
        VariantInit(end);
        Control::Impl *impl = nullptr;
        const HRESULT found = lookUp(start, impl);
        if (found != S_OK)
            return found;
        // The list is fetched anew, but nothing changes visibility between lookUp() and here, so
        // start's id still fits it.
        const std::vector<Control::Impl *> list = children();
        LONG to = 0;
        // First and last child make sense from the surface alone, next and previous from a child
        // alone. Other directions go to the system's object from the surface; from a child they
        // leave to at 0 and end in S_FALSE.
        if (!impl && (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD)) {
            to = direction == NAVDIR_FIRSTCHILD ? 1 : LONG(list.size());
        } else if (impl && (direction == NAVDIR_NEXT || direction == NAVDIR_PREVIOUS)) {
            to = start.lVal + (direction == NAVDIR_NEXT ? 1 : -1);
        } else if (!impl) {
            return standard_->accNavigate(direction, start, end);
        }
        // Catches both ends and the empty form: with 5 children, next from 5 gives 6, previous
        // from 1 gives 0, and the first child of an empty form is 1 of 0.
        if (to < 1 || to > LONG(list.size()))
            return S_FALSE;
        return element(list[std::size_t(to - 1)], to, end);
    }

    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT *at) override
    {
        if (!at)
            return E_POINTER;
        VariantInit(at);
        if (!form_)
            return E_FAIL;
        POINT p{x, y};
        // Everything below compares in client coordinates, so the point is brought there once.
        ScreenToClient(form_->hwnd, &p);
        RECT client{};
        GetClientRect(form_->hwnd, &client);
        // A point outside the client area, such as on the title bar, is not this object's.
        if (!PtInRect(&client, p))
            return S_FALSE;
        const std::vector<Control::Impl *> list = children();
        // Windows lie above the surface, the last made above the others.
        for (std::size_t n = list.size(); n-- > 0;) {
            // This first pass looks at windowed controls and skips painted ones. A single pass by
            // order of making could find a label that a window made earlier covers.
            Control::Impl *impl = list[n];
            RECT r{};
            if (impl->hwnd) {
                GetWindowRect(impl->hwnd, &r);
                MapWindowPoints(nullptr, form_->hwnd, reinterpret_cast<POINT *>(&r), 2);
            } else {
                continue;
            }
            if (PtInRect(&r, p))
                return element(impl, LONG(n + 1), at);
        }
        // The painted controls are tried once no window holds the point, again from the last made.
        // For 3 controls n runs 2, 1, 0, and the id is n + 1.
        for (std::size_t n = list.size(); n-- > 0;) {
            Control::Impl *impl = list[n];
            const RECT r{scaled(impl->control->bounds().left), scaled(impl->control->bounds().top),
                         scaled(impl->control->bounds().left + impl->control->bounds().width),
                         scaled(impl->control->bounds().top + impl->control->bounds().height)};
            if (!impl->hwnd && PtInRect(&r, p))
                return element(impl, LONG(n + 1), at);
        }
        *at = childVariant(CHILDID_SELF);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

    bool belongsTo(const Control::Impl *form) const { return form_ == form; }
    Control::Impl *owner() const { return form_; }

    // The child id of a control: its place among the children, from 1; 0
    // when it is not one.
    LONG idOf(const Control::Impl *impl) const
    {
        // Searches the same list that lookUp() indexes, so the id returned here leads back to this
        // control as long as no visibility changes.
        const std::vector<Control::Impl *> list = children();
        for (std::size_t n = 0; n < list.size(); ++n)
            if (list[n] == impl)
                return LONG(n + 1);
        return 0;
    }

private:
    // The visible controls on the form, in the order they were made.
    std::vector<Control::Impl *> children() const
    {
        // Built for each question, so ids follow visibility: with A, B and C shown, C is 3; once B
        // is hidden, C is 2. An id is therefore good only until a control is shown or hidden.
        std::vector<Control::Impl *> list;
        if (!form_)
            return list;
        for (Control::Impl *child : form_->children)
            if (child->control->visible())
                list.push_back(child);
        return list;
    }

    // The control a child id names: null for the surface itself.
    HRESULT lookUp(const VARIANT &child, Control::Impl *&impl) const
    {
        impl = nullptr;
        // Callers rely on this test: after S_OK both form_ and standard_ can be used without
        // another.
        if (!form_ || !standard_)
            return E_FAIL;
        // Only integer ids are understood; an object or an empty VARIANT is refused before lVal is
        // read.
        if (child.vt != VT_I4)
            return E_INVALIDARG;
        // Success with a null impl means the surface, so callers must test impl before using it.
        if (child.lVal == CHILDID_SELF)
            return S_OK;
        const std::vector<Control::Impl *> list = children();
        if (child.lVal < 1 || child.lVal > LONG(list.size()))
            return E_INVALIDARG;
        // Ids count from 1 and the list from 0: id 1 is list[0].
        impl = list[std::size_t(child.lVal - 1)];
        return S_OK;
    }

    // A child as navigation hands it out: a windowed one as its object.
    static HRESULT element(Control::Impl *impl, LONG id, VARIANT *out)
    {
        // If the system gives no object for the window, the control is still handed out by its id
        // rather than lost.
        if (impl->hwnd) {
            IDispatch *object = nullptr;
            if (SUCCEEDED(AccessibleObjectFromWindow(impl->hwnd, DWORD(OBJID_CLIENT), IID_IDispatch,
                                                     reinterpret_cast<void **>(&object)))) {
                // The reference obtained with the object passes to the caller, so it is not
                // released here.
                out->vt = VT_DISPATCH;
                out->pdispVal = object;
                return S_OK;
            }
        }
        *out = childVariant(id);
        return S_OK;
    }

    template <typename Ask>
    static HRESULT ofWindow(Control::Impl *impl, Ask ask)
    {
        // Borrows the window's object for one question: ask must finish with it before returning,
        // as it is released right after.
        IAccessible *object = nullptr;
        if (FAILED(AccessibleObjectFromWindow(impl->hwnd, DWORD(OBJID_CLIENT), IID_IAccessible,
                                              reinterpret_cast<void **>(&object))))
            return E_FAIL;
        const HRESULT result = ask(object);
        object->Release();
        return result;
    }

    // A number property (role, state) asked through `ask`: the surface's
    // from the system's object, a windowed control's from its own object, a
    // painted one's from `painted`.
    template <typename Painted>
    HRESULT number(VARIANT child, VARIANT *out,
                   HRESULT (STDMETHODCALLTYPE IAccessible::*ask)(VARIANT, VARIANT *),
                   Painted painted)
    {
        if (!out)
            return E_POINTER;
        VariantInit(out);
        Control::Impl *impl = nullptr;
        const HRESULT found = lookUp(child, impl);
        if (found != S_OK)
            return found;
        if (!impl)
            return (standard_->*ask)(child, out);
        // The window's object is asked about itself. The child id counts among the form's controls
        // and would name something else, or nothing, inside that window.
        if (impl->hwnd)
            return ofWindow(impl, [out, ask](IAccessible *object) {
                return (object->*ask)(childVariant(CHILDID_SELF), out);
            });
        // The type is set along with the value, since VariantInit() left the VARIANT empty.
        out->vt = VT_I4;
        out->lVal = painted(impl);
        return S_OK;
    }

    static String paintedName(Control::Impl *impl)
    {
        // A label is named by its caption; other painted controls, such as a picture, by their
        // accessible name.
        if (auto *label = dynamic_cast<Label *>(impl->control))
            return label->caption();
        return impl->control->accessibleName();
    }

    // A text property (name, value, description) asked through `ask`, as
    // number() does.
    template <typename Painted>
    HRESULT text(VARIANT child, BSTR *out, HRESULT (STDMETHODCALLTYPE IAccessible::*ask)(VARIANT, BSTR *),
                 Painted painted)
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        Control::Impl *impl = nullptr;
        const HRESULT found = lookUp(child, impl);
        if (found != S_OK)
            return found;
        if (!impl)
            return (standard_->*ask)(child, out);
        if (impl->hwnd)
            return ofWindow(impl, [out, ask](IAccessible *object) {
                return (object->*ask)(childVariant(CHILDID_SELF), out);
            });
        const String value = painted(impl);
        // No text is S_FALSE with a null string, not an empty string that would have to be freed.
        if (value.empty())
            return S_FALSE;
        // SysAllocStringLen() copies the characters, so w may go; the caller frees the copy. The
        // length is passed, so the text need not end at a null character.
        const std::wstring w = wide(value);
        *out = SysAllocStringLen(w.data(), UINT(w.size()));
        return *out ? S_OK : E_OUTOFMEMORY;
    }

    HRESULT nothing(VARIANT child, BSTR *out) const
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        Control::Impl *impl = nullptr;
        const HRESULT found = lookUp(child, impl);
        // S_FALSE says that the child exists but lacks the property; a wrong id or a disconnected
        // object keeps its own error.
        return found == S_OK ? S_FALSE : found;
    }

    // Starts at 1 for the reference held by the global surface pointer, which forgetSurface()
    // gives back.
    LONG references_ = 1;
    // Not owned; disconnect() clears it, so it must be called before the form's Impl goes.
    Control::Impl *form_;
    IAccessible *standard_ = nullptr;
};

// The one object of the main window, made at the first question.
SurfaceAccessible *surface = nullptr;

} // namespace

LRESULT answerGetObject(Control::Impl *form, WPARAM wParam, LPARAM lParam, bool &handled)
{
    // Left false for other object ids, so that the caller can tell the message was not answered
    // here.
    handled = false;
    // Both sides are cut to 32 bits: the id is negative, and in a 64-bit lParam its upper half may
    // or may not carry the sign.
    if (LONG(lParam) != LONG(OBJID_CLIENT))
        return 0;
    startAccessibility();
    // One object is kept at a time, so a question for another form first retires the old form's
    // object.
    if (surface && !surface->belongsTo(form))
        forgetSurface(surface->owner());
    if (!surface)
        surface = new SurfaceAccessible(form);
    handled = true;
    // The system takes its own reference for the screen reader, and the one in surface stays.
    return LresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible *>(surface));
}

void surfaceChanged(Control::Impl *impl, DWORD event)
{
    // Until a first question has made the object there are no ids to report, and no event is sent.
    if (!surface || !impl->parentImpl || !impl->parentImpl->hwnd)
        return;
    // The id is taken from the present visible list; a control not in it gets 0 and sends no
    // event, since 0 would name the whole surface.
    if (const LONG id = surface->idOf(impl))
        NotifyWinEvent(event, impl->parentImpl->hwnd, OBJID_CLIENT, id);
}

void forgetSurface(Control::Impl *form)
{
    // A null form matches whichever form the object serves; another form's object is left alone.
    if (!surface || (form && !surface->belongsTo(form)))
        return;
    SurfaceAccessible *object = surface;
    // The global is cleared first, so nothing can reach the object through it while it is taken
    // down.
    surface = nullptr;
    // Must come before Release(), which may delete the object. If a screen reader still holds a
    // reference, the object lives on without touching the form.
    object->disconnect();
    object->Release();
}

} // namespace plat::win32
