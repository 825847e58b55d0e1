;; kestrine-lsp in C buffers, through eglot (Emacs 28 with eglot 1.9).
;; Eglot starts it for every C buffer; kestrine-lsp must be on PATH.
(with-eval-after-load 'eglot
  (add-to-list 'eglot-server-programs '((c-mode c-ts-mode) . ("kestrine-lsp"))))
(add-hook 'c-mode-hook #'eglot-ensure)
(add-hook 'c-ts-mode-hook #'eglot-ensure)
