-- kestrine-lsp with Neovim's own LSP client, headless (tests/lsp/neovim_test.sh),
-- set up as docs/editors/kestrine.lua sets it up (that file is loaded first).
--
-- Each case is a real file with a '}' line deleted (lost_brace_cases.py): the
-- damaged copy is opened and the test waits for the diagnostics; the first
-- must stand on the deleted line's place and name the '{' that lost its
-- partner as related information. The preferred (or only) quick fix is
-- applied as Neovim applies it, after which the buffer must equal the
-- original file and the server must find it balanced.
local cases = {}
for line in assert(os.getenv('KESTRINE_EDITOR_CASES')):gmatch('[^\n]+') do
  local original, damaged, lost = line:match('^([^\t]+)\t([^\t]+)\t(%d+)$')
  cases[#cases + 1] = { original = original, damaged = damaged, lost = tonumber(lost) }
end
local failures = 0

local function fail(file, what)
  failures = failures + 1
  io.stderr:write(('neovim_test: %s: %s\n'):format(file, what))
end

local function read_lines(path)
  local lines = {}
  for line in io.lines(path) do lines[#lines + 1] = line end
  return lines
end

local client_id

local function run()
  for _, case in ipairs(cases) do
    local file, path, lost = case.original, case.damaged, case.lost
    local original = read_lines(file)
    vim.cmd('edit ' .. vim.fn.fnameescape(path))
    local buf = vim.api.nvim_get_current_buf()
    -- A client shows among the buffer's once the server has answered initialize.
    vim.wait(10000, function() return next(vim.lsp.buf_get_clients(buf)) ~= nil end, 10)
    client_id = next(vim.lsp.buf_get_clients(buf))
    assert(client_id, 'the documented setup attached no client to ' .. path)
    local found = vim.wait(10000, function() return #vim.diagnostic.get(buf) > 0 end, 10)
    local diagnostics = vim.diagnostic.get(buf)
    table.sort(diagnostics, function(a, b) return a.lnum < b.lnum end)
    local first = diagnostics[1]
    if not found then
      fail(file, 'no diagnostics')
    elseif first.lnum ~= lost - 1 then
      fail(file, ('the first diagnostic is on line %d, the "}" was on line %d'):format(first.lnum + 1, lost))
    else
      local lsp_diagnostic = first.user_data and first.user_data.lsp or {}
      local related = lsp_diagnostic.relatedInformation or {}
      if #related == 0 or not related[1].message:match("'{' opened here") then
        fail(file, 'no related information naming the opener')
      end
      local params = {
        textDocument = vim.lsp.util.make_text_document_params(buf),
        range = { start = { line = first.lnum, character = 0 }, ['end'] = { line = first.lnum, character = 0 } },
        context = { diagnostics = { lsp_diagnostic } },
      }
      local replies = vim.lsp.buf_request_sync(buf, 'textDocument/codeAction', params, 10000) or {}
      local actions = replies[client_id] and replies[client_id].result or {}
      -- The preferred fix (high confidence), else the only one.
      local preferred = #actions == 1 and actions[1] or nil
      for _, action in ipairs(actions) do
        if action.isPreferred then preferred = action end
      end
      if not preferred then
        fail(file, 'no quick fix')
      else
        vim.lsp.util.apply_workspace_edit(preferred.edit, 'utf-16')
        if not vim.deep_equal(vim.api.nvim_buf_get_lines(buf, 0, -1, false), original) then
          fail(file, 'the buffer after "' .. preferred.title .. '" differs from the original file')
        end
        if not vim.wait(10000, function() return #vim.diagnostic.get(buf) == 0 end, 10) then
          fail(file, 'the server still finds problems after the fix')
        end
      end
    end
    vim.cmd('bwipeout!')
  end
end

-- Any error ends Neovim with a failure rather than leaving it waiting.
local ok, err = pcall(run)
if not ok then fail('test', err) end

if client_id then
  vim.lsp.stop_client(client_id)
  vim.wait(5000, function() return vim.lsp.get_client_by_id(client_id) == nil end, 10)
end
if failures > 0 then vim.cmd('cquit 1') end
print(('neovim_test: %d files passed'):format(#cases))
vim.cmd('qall!')
