;;; eglot_test.el --- kestrine-lsp with Emacs' eglot, in batch mode  -*- lexical-binding: t -*-

;; Run by tests/lsp/eglot_test.sh after docs/editors/kestrine-eglot.el, the
;; setup users put in their init.el.
;;
;; Each case is a real file with a '}' line deleted (lost_brace_cases.py).
;; The damaged copy is visited as a user visits it: Emacs picks c-mode, the
;; setup starts eglot on kestrine-lsp, and the test waits for flymake to
;; show the diagnostics. The first must stand on the deleted line's place,
;; where the '}' must be typed. `M-x flymake-goto-next-error' goes there
;; from the top of the buffer, and there `M-x eglot-code-actions' runs: its
;; question is answered with RET, which takes the preferred fix; the buffer
;; must then hold the original file byte for byte, and once the server has
;; the change, no diagnostic may be left.
;;
;; Batch mode has no command loop and no redisplay. What they do in a
;; user's Emacs is done here by hand, at the moments they would do it: after
;; the command that visits a file, `post-command-hook' runs (where
;; `eglot-ensure' connects) and redisplay runs the window change hooks (where
;; flymake starts checking a buffer once it is shown); when typing pauses,
;; the idle timers run (where eglot sends its changes to the server and
;; flymake starts a check).

(require 'cl-lib)
(require 'flymake)
(require 'package)

(defconst eglot-test-seconds 10
  "The longest wait for the server, in seconds: it answers in milliseconds.")

(defconst eglot-test-missing-brace
  "\\`kestrine \\[never-closed\\]: missing '}' ('{' at [0-9]+:[0-9]+ is never closed)\\'"
  "A missing '}' as flymake shows it, eglot putting the source and the code first.
docs/editors.md shows one.")

(defun eglot-test-cases ()
  "The cases of KESTRINE_EDITOR_CASES, as (ORIGINAL DAMAGED LOST-LINE) lists."
  (mapcar (lambda (line)
            (pcase-let ((`(,original ,damaged ,lost) (split-string line "\t")))
              (list (expand-file-name original) (expand-file-name damaged)
                    (string-to-number lost))))
          (split-string (or (getenv "KESTRINE_EDITOR_CASES")
                            (error "KESTRINE_EDITOR_CASES is not set"))
                        "\n" t)))

(defun eglot-test-expect (ok what &rest args)
  "Unless OK, end the current case as failed, saying WHAT (formatted with ARGS)."
  (unless ok
    (throw 'eglot-test-failed (apply #'format what args))))

(defun eglot-test-wait-for (predicate)
  "Read the server's messages until PREDICATE holds.
Wait `eglot-test-seconds' at most; return PREDICATE's last value."
  (let ((deadline (+ (float-time) eglot-test-seconds))
        value)
    (while (and (not (setq value (funcall predicate)))
                (< (float-time) deadline))
      (accept-process-output nil 0.05))
    value))

(defun eglot-test-after-command ()
  "What the command loop and redisplay do when a command ends.
Redisplay runs the window change hooks in the buffer of each window that
changed: here, the current buffer's."
  (run-hooks 'post-command-hook)
  (run-hooks 'window-configuration-change-hook))

(defun eglot-test-pause ()
  "What a pause in typing does: the idle timers run."
  (dolist (timer (copy-sequence timer-idle-list))
    (timer-event-handler timer)))

(defun eglot-test-diagnostics ()
  "Flymake's diagnostics of the current buffer, in the order of the text."
  (sort (flymake-diagnostics)
        (lambda (a b) (< (flymake-diagnostic-beg a) (flymake-diagnostic-beg b)))))

(defun eglot-test-shown ()
  "The diagnostics as the user sees them, one \"LINE: TEXT\" a line."
  (mapconcat (lambda (d)
               (format "  %d: %s" (line-number-at-pos (flymake-diagnostic-beg d))
                       (flymake-diagnostic-text d)))
             (eglot-test-diagnostics) "\n"))

(defun eglot-test-state ()
  "What the test sees of eglot in the current buffer, for a failure's message."
  (let ((server (and (fboundp 'eglot-current-server) (eglot-current-server))))
    (if (not server)
        (format "no eglot server manages the buffer (mode %s)" major-mode)
      (format "eglot is connected (%s); its last messages:\n%s"
              (jsonrpc-name server)
              (with-current-buffer (jsonrpc-events-buffer server)
                (goto-char (point-max))
                (forward-line -40)
                ;; A line of the log holds a whole text when it is sent.
                (mapconcat (lambda (line) (truncate-string-to-width line 160 nil nil "..."))
                           (split-string (buffer-substring-no-properties (point) (point-max)) "\n")
                           "\n"))))))

(defun eglot-test-code-action ()
  "`M-x eglot-code-actions' at point, its question answered with RET.
Return the choices offered, the one RET takes first."
  (let ((last-nonmenu-event ?\r)        ; run from the keyboard: eglot asks in the minibuffer
        offered)
    (cl-letf (((symbol-function 'completing-read)
               (lambda (_prompt collection _predicate _require-match _initial _history default
                                &rest _)
                 (setq offered (cons default (mapcar #'car collection)))
                 default)))
      (call-interactively #'eglot-code-actions))
    offered))

(defun eglot-test-file-bytes (file)
  "FILE's bytes, as a unibyte string."
  (with-temp-buffer
    (set-buffer-multibyte nil)
    (insert-file-contents-literally file)
    (buffer-string)))

(defun eglot-test-first-difference (a b)
  "The line (1-based) of the first byte where strings A and B differ, or nil."
  (let ((at (compare-strings a nil nil b nil nil)))
    (and (integerp at)
         (1+ (cl-count ?\n a :end (1- (abs at)))))))

(defun eglot-test-case (original damaged lost)
  "Visit DAMAGED (ORIGINAL without its line LOST) and repair it with the quick fix."
  (find-file damaged)                   ; C-x C-f
  (eglot-test-after-command)
  (eglot-test-expect (eq major-mode 'c-mode) "Emacs visits it in %s, not c-mode" major-mode)
  (eglot-test-expect (eglot-test-wait-for #'flymake-diagnostics)
                     "no diagnostics after %d s: %s" eglot-test-seconds (eglot-test-state))
  (let ((first (car (eglot-test-diagnostics)))
        (bytes (eglot-test-file-bytes original)))
    (goto-char (point-min))
    (call-interactively #'flymake-goto-next-error)  ; where the user goes from the top
    (eglot-test-expect (= (point) (flymake-diagnostic-beg first))
                       "flymake-goto-next-error went to line %d, not to the first diagnostic"
                       (line-number-at-pos))
    (eglot-test-expect (= (line-number-at-pos) lost)
                       "the first diagnostic is on line %d, the '}' was on line %d; flymake shows:\n%s"
                       (line-number-at-pos) lost (eglot-test-shown))
    (eglot-test-expect (string-match-p eglot-test-missing-brace (flymake-diagnostic-text first))
                       "the first diagnostic is not kestrine's missing '}': %s"
                       (flymake-diagnostic-text first))
    (let* ((offered (eglot-test-code-action))
           (text (encode-coding-string (save-restriction (widen) (buffer-string))
                                       buffer-file-coding-system t)))
      (eglot-test-expect offered "eglot offered no code action on line %d" lost)
      (eglot-test-expect (equal text bytes)
                         "the buffer after %S (of %S) differs from the original file from line %d"
                         (car offered) (cdr offered) (eglot-test-first-difference text bytes)))
    (eglot-test-pause)
    (eglot-test-expect (eglot-test-wait-for (lambda () (null (flymake-diagnostics))))
                       "%d s after the fix flymake still shows:\n%s\n%s"
                       eglot-test-seconds (eglot-test-shown) (eglot-test-state))))

(defun eglot-test-eglot-version ()
  "The version of the eglot package in use."
  (let ((package (cadr (assq 'eglot package-alist))))
    (if package (package-version-join (package-desc-version package)) "built in")))

(defun eglot-test-run ()
  "Run every case; end Emacs with status 0 when all passed, else 1."
  (let ((failures 0)
        (cases (eglot-test-cases))
        servers
        server-left)
    (unless (locate-library "eglot")
      (message "eglot_test: eglot is not installed (scripts/install-deps.sh installs elpa-eglot)")
      (kill-emacs 1))
    (unless cases
      (message "eglot_test: no cases")
      (kill-emacs 1))
    (pcase-dolist (`(,original ,damaged ,lost) cases)
      (let ((why (catch 'eglot-test-failed
                   (condition-case err
                       (progn (eglot-test-case original damaged lost) nil)
                     (error (format "%s\n%s" (error-message-string err) (eglot-test-state)))))))
        (when why
          (cl-incf failures)
          (message "eglot_test: %s: %s" original why)))
      (when-let ((buffer (get-file-buffer damaged)))
        (with-current-buffer buffer
          (when-let ((server (and (fboundp 'eglot-current-server) (eglot-current-server))))
            (cl-pushnew server servers))
          (set-buffer-modified-p nil)
          (kill-buffer))))
    (dolist (server servers)
      (eglot-shutdown server)
      (when (jsonrpc-running-p server)
        (setq server-left t)
        (message "eglot_test: kestrine-lsp still runs after eglot-shutdown")))
    (message "eglot_test: Emacs %s, eglot %s: %d of %d files passed"
             emacs-version (eglot-test-eglot-version) (- (length cases) failures) (length cases))
    (kill-emacs (if (or (> failures 0) server-left) 1 0))))

(eglot-test-run)
