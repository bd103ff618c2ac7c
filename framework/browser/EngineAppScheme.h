#pragma once
// "app:N" addresses inside the pages' web context. A page view follows an
// "app:" link (N has gone to the host at the link's navigation decision):
// this scheme answers it with an empty document, so a frame that follows
// such a link goes blank while the page around it stays. The page's own
// "app:" navigation is turned into "about:blank" by the view itself.
typedef struct _WebKitWebContext WebKitWebContext;

void RegisterAppScheme(WebKitWebContext* context);
