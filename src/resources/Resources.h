#pragma once

// Registrars of the compiled-in resource sets. Each makes sure the toolkit serves "memory:" locations,
// stores its pictures in the memory file system under "XRC_resource/<Set>.cpp$<path>" ("Splash$<path>" for
// the splash set) and loads its resource document, after which windows get every picture by name through
// wxXmlResource::Get()->LoadBitmap. Running one again is harmless. The toolkit's image handlers and resource
// handlers must be installed first.

// The splash screen's picture and corner masks.
void InitSplash();
// The about box "ID_AboutDlg" and its logo.
void InitGUI();
// The skin images of the program's windows.
void InitGuiImages();
// The online service's images.
void InitVornGui();
// The default S60 skin images for the 360 x 640 screen.
void InitS60_5th_360x640();
// The default pictures that the KV 1.0 models fill empty image properties with on saving.
void Initkv_v10_128x160();
// The skin-image sets of the Kelto 3.0 models, one per model: the pictures their previews' patches are built
// on (the Kestra and Lunnor sets whole pictures of their element sets' clips) and, for the Tarvel and Ombris
// models, the default pictures they fill empty properties with on saving.
void InitTarvel();
void InitOmbris();
void InitLunnor();
void InitFeldan();
void InitKestra();
// The preview sprite sheets.
void InitGeneratedPreviews();

// Registers every set but the splash set, in the order the start-up uses: the about box, the default
// pictures of the Kelto models, the skin images, the kv_v10 pictures, the preview sheets, the online
// service's images and the S60 defaults. The splash set is registered earlier, before the phone
// database loads; the preview clip tables and the margins table come after this.
void InitEmbeddedResources();
