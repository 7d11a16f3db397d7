#include "engine/render/GlLibrary.h"

#include <cstdlib>

#include <epoxy/gl.h>

#include "engine/base/Log.h"

namespace Engine {

SharedLibrary& GlLibrary() {
    static SharedLibrary library("libepoxy.so.0", "drawing");
    return library;
}

namespace {

// The forwarder of one GL entry point: it finds libepoxy's own pointer of
// that name once and calls through it every time, so epoxy still resolves
// each function against the current context as it does when linked.
template <typename Function>
struct GlForward;

template <typename Result, typename... Args>
struct GlForward<Result (*)(Args...)> {
    template <const char* Name>
    static Result Call(Args... args) {
        static Result (**const epoxy)(Args...) = GlLibrary().Resolve<Result (**)(Args...)>(Name);
        if (!epoxy) {
            // Only a live GL context calls GL, and none is made without epoxy.
            Log::Error(std::string("GL call without libepoxy: ") + Name);
            std::abort();
        }
        return (*epoxy)(args...);
    }
};

}  // namespace
}  // namespace Engine

// Defines epoxy's pointer variable itself, starting at its forwarder.
#define TARN_GL_ENTRY(name)                                   \
    namespace Engine {                                        \
    constexpr char kEpoxy_gl##name[] = "epoxy_gl" #name;      \
    }                                                         \
    decltype(epoxy_gl##name) epoxy_gl##name =                 \
        &Engine::GlForward<decltype(epoxy_gl##name)>::Call<Engine::kEpoxy_gl##name>;

extern "C" {

// The version of the current context; 0 without epoxy, which the window
// takes for a context too old to draw with.
int epoxy_gl_version(void) {
    if (!Engine::GlLibrary().Load()) return 0;
    TARN_SHARED_FUNCTION(Engine::GlLibrary(), epoxy_gl_version);
    return real ? real() : 0;
}

TARN_GL_ENTRY(ActiveTexture)
TARN_GL_ENTRY(AttachShader)
TARN_GL_ENTRY(BindBuffer)
TARN_GL_ENTRY(BindBufferBase)
TARN_GL_ENTRY(BindFramebuffer)
TARN_GL_ENTRY(BindRenderbuffer)
TARN_GL_ENTRY(BindTexture)
TARN_GL_ENTRY(BindVertexArray)
TARN_GL_ENTRY(BlendFunc)
TARN_GL_ENTRY(BlendFuncSeparate)
TARN_GL_ENTRY(BufferData)
TARN_GL_ENTRY(BufferSubData)
TARN_GL_ENTRY(CheckFramebufferStatus)
TARN_GL_ENTRY(Clear)
TARN_GL_ENTRY(ClearColor)
TARN_GL_ENTRY(ClearStencil)
TARN_GL_ENTRY(ColorMask)
TARN_GL_ENTRY(CompileShader)
TARN_GL_ENTRY(CreateProgram)
TARN_GL_ENTRY(CreateShader)
TARN_GL_ENTRY(DeleteBuffers)
TARN_GL_ENTRY(DeleteFramebuffers)
TARN_GL_ENTRY(DeleteProgram)
TARN_GL_ENTRY(DeleteRenderbuffers)
TARN_GL_ENTRY(DeleteShader)
TARN_GL_ENTRY(DeleteTextures)
TARN_GL_ENTRY(DeleteVertexArrays)
TARN_GL_ENTRY(DepthFunc)
TARN_GL_ENTRY(DepthMask)
TARN_GL_ENTRY(Disable)
TARN_GL_ENTRY(DisableVertexAttribArray)
TARN_GL_ENTRY(DrawArrays)
TARN_GL_ENTRY(DrawElements)
TARN_GL_ENTRY(Enable)
TARN_GL_ENTRY(EnableVertexAttribArray)
TARN_GL_ENTRY(Finish)
TARN_GL_ENTRY(FramebufferRenderbuffer)
TARN_GL_ENTRY(FramebufferTexture2D)
TARN_GL_ENTRY(GenBuffers)
TARN_GL_ENTRY(GenFramebuffers)
TARN_GL_ENTRY(GenRenderbuffers)
TARN_GL_ENTRY(GenTextures)
TARN_GL_ENTRY(GenVertexArrays)
TARN_GL_ENTRY(GetActiveUniform)
TARN_GL_ENTRY(GetIntegerv)
TARN_GL_ENTRY(GetProgramInfoLog)
TARN_GL_ENTRY(GetProgramiv)
TARN_GL_ENTRY(GetShaderInfoLog)
TARN_GL_ENTRY(GetShaderiv)
TARN_GL_ENTRY(GetUniformBlockIndex)
TARN_GL_ENTRY(GetUniformLocation)
TARN_GL_ENTRY(LinkProgram)
TARN_GL_ENTRY(PixelStorei)
TARN_GL_ENTRY(ReadBuffer)
TARN_GL_ENTRY(ReadPixels)
TARN_GL_ENTRY(RenderbufferStorage)
TARN_GL_ENTRY(Scissor)
TARN_GL_ENTRY(ShaderSource)
TARN_GL_ENTRY(StencilFunc)
TARN_GL_ENTRY(StencilMask)
TARN_GL_ENTRY(StencilOp)
TARN_GL_ENTRY(TexImage2D)
TARN_GL_ENTRY(TexParameteri)
TARN_GL_ENTRY(TexParameteriv)
TARN_GL_ENTRY(Uniform1f)
TARN_GL_ENTRY(Uniform1fv)
TARN_GL_ENTRY(Uniform1i)
TARN_GL_ENTRY(Uniform2f)
TARN_GL_ENTRY(Uniform3f)
TARN_GL_ENTRY(Uniform4f)
TARN_GL_ENTRY(Uniform4fv)
TARN_GL_ENTRY(UniformBlockBinding)
TARN_GL_ENTRY(UniformMatrix4fv)
TARN_GL_ENTRY(UseProgram)
TARN_GL_ENTRY(VertexAttrib2f)
TARN_GL_ENTRY(VertexAttrib3f)
TARN_GL_ENTRY(VertexAttrib4f)
TARN_GL_ENTRY(VertexAttribI1ui)
TARN_GL_ENTRY(VertexAttribI4ui)
TARN_GL_ENTRY(VertexAttribIPointer)
TARN_GL_ENTRY(VertexAttribPointer)
TARN_GL_ENTRY(Viewport)

}  // extern "C"
