/*
 * Writes a class out as offline-scrutiny files, one per study plan. Esamina_Record filters the
 * student list and gives each student the slot of his plan; the helpers above it look up the plan,
 * its subjects and the votes, and each slot gathers its text in memory. The files are written
 * after the walk and closed once every one has been written in full. A failed query in a helper is
 * shown and the run goes on, while a failed write cancels the files and ends the export.
 */
#include "exchange/scrutiny/esporta_classe.h"

#include "exchange/file_scambio.h"
#include "exchange/scrutiny/codici_voto.h"
#include "exchange/scrutiny/file_scrutinio.h"
#include "exchange/scrutiny/valutazioni.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"

#include <array>
#include <memory>

namespace exchange::scrutiny {

output::Testi_Disco Testi_Disco_Scrutini() {
  return {QStringLiteral("Il disco è protetto da scrittura. Rimuovere la protezione"),
          QStringLiteral("Inserire il disco nell' unità A"),
          QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A")};
}

// Sorted by fs_sit_progr from the highest, so only the first row is looked at. A query error is
// shown and then gives nothing, which the caller treats like a missing row.
std::optional<QString> Leggi_Piano_studio_su_Curricolo(platform::Ambiente& ambiente, const QString& alunno,
                                                       const QString& scuola, const QString& anno) {
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_sit_pstd_id FROM tb_alu_sit WHERE fs_sit_alu_id = ? AND fs_sit_sc_id = ? AND "
                       "fs_sit_as = ? ORDER BY fs_sit_progr DESC"),
        {alunno, scuola, anno});
    if (rs.eof()) return std::nullopt;
    return rs.text(QStringLiteral("fs_sit_pstd_id"));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Piano_studio_su_Curricolo"), e);
  }
  return std::nullopt;
}

std::optional<Materia_Letta> Leggi_id_Materia(platform::Ambiente& ambiente, const QString& materia) {
  try {
    const output::Lettura_Codice l = output::memo_letture(ambiente).leggi(
        ambiente.connessione(), QStringLiteral("tb_alu_mat"), {QStringLiteral("fs_mat_id")}, {materia},
        {QStringLiteral("fs_mat_desc"), QStringLiteral("fs_mat_flg_s"), QStringLiteral("fs_mat_flg_o"),
         QStringLiteral("fs_mat_flg_p"), QStringLiteral("fs_mat_flg_a"), QStringLiteral("fs_mat_flg_tm"),
         QStringLiteral("fs_mat_flg_ce")},
        true, true);
    if (l.numeroErrore(0) == platform::codici::NessunRecordCorrente) return std::nullopt;
    const auto t = [&l](int i) { return l.testo(i); };
    // The indexes follow the field list above: 0 is the description, 1 to 4 the flags s, o, p and
    // a, 5 and 6 the tm and ce flags.
    return Materia_Letta{t(0), t(1) + t(2) + t(3) + t(4), t(5), t(6)};
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_id_Materia"), e);
  }
  return std::nullopt;
}

// Builds both strings in one pass over the plan's subjects, so the subject entries and the vote
// entries stand in the same order, that of fi_pmat_prg_reg.
Piano_E_Voti Esamina_Piano_Studi_e_Voti_Alunno(platform::Ambiente& ambiente, const Corsa_Scrutinio& corsa,
                                               const QString& alunno, const QString& piano) {
  Piano_E_Voti out;
  QStringList materie;
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_pmat_mat_id FROM tb_alu_pmat WHERE fs_pmat_id = ? ORDER BY fi_pmat_prg_reg"),
        {piano});
    for (; !rs.eof(); rs.moveNext()) materie << rs.text(QStringLiteral("fs_pmat_mat_id"));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Esamina_Piano_Studi_e_Voti_Alunno"), e);
  }
  const Tabelle_Valutazioni tabelle(ambiente, corsa.ordine);
  for (const QString& materia : materie) {
    const Materia_Letta m = Leggi_id_Materia(ambiente, materia).value_or(Materia_Letta{});
    out.materie += Voce_Materia_Scr(materia, m.flags, m.descrizione, m.flagTm, m.flagCe);
    // The values of a subject without a valuation row: four codes of "00" and three digits of
    // hours, which keep the vote entry at its fixed width.
    QString codici = QStringLiteral("00000000");
    QString ore = QStringLiteral("000");
    try {
      const Lettura_Materia l = tabelle.Legge_Id_Materia_Su_Tb_Sce_Vad(
          1, Chiave_Materia{corsa.sel.scuola, corsa.sel.anno, alunno, corsa.idFrazTemp, materia});
      if (l.Esito == 0) {
        ore = l.Ore_Assenza;
        codici.clear();
        for (int i = 1; i <= 4; ++i) {
          // Voti_Letti holds four ids of four characters each: slot 3 is read from offset 8,
          // characters 9 to 12. A blank id is not looked up and stays "00".
          const QString id = l.Voti_Letti.mid(4 * i - 4, 4).trimmed();
          QString codice = QStringLiteral("00");
          if (!id.isEmpty()) Legge_Id_Voto_Su_Tb_Alu_Vt(ambiente, 1, id, codice);
          // Filled on the left to two characters: "7" gives "07", "10" stays "10".
          codici += (QStringLiteral("00") + codice).right(2);
        }
      }
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Esamina_Piano_Studi_e_Voti_Alunno"), e);
    }
    out.voti += Voce_Voti_Scr(materia, codici, ore);
  }
  return out;
}

namespace {

// What one output file gathers. The slots fill from the front, so the first with an empty piano
// ends the used ones.
struct Slot_Scrutinio {
  QString piano;
  QString classe;  // the Classe value, built student by student
  QString materie;
  Scrittore_Scr file;
};

}  // namespace

Esito_Export Esamina_Record(platform::Ambiente& ambiente, Corsa_Scrutinio& corsa) {
  // Held until the function returns, so that the subject and vote lookups of the walk share one
  // lookup memory.
  output::Memo_Letture::Corsa memo(ambiente);
  Esito_Export esito;
  std::array<Slot_Scrutinio, 9> slot;
  QString intestazione;
  const QString titoloDomanda = QStringLiteral("Export Tabelle per Scrutini");
  struct Studente_Export {
    QString id, cognome, nome;
  };
  // Read whole first, so the recordset is closed before the queries of each student run.
  std::vector<Studente_Export> studenti;
  try {
    platform::db::Recordset rs =
        corsa.sel.scuola.isEmpty()
            ? ambiente.connessione().query(QStringLiteral(
                  "SELECT fs_alu_id, fs_alu_cogn, fs_alu_nome FROM tb_alu_alunni ORDER BY fs_alu_cf"))
            : ambiente.connessione().query(
                  QStringLiteral("SELECT fs_alu_id, fs_alu_cogn, fs_alu_nome FROM tb_alu_alunni WHERE "
                                 "fs_alu_sc_id = ? ORDER BY fs_alu_cogn"),
                  {corsa.sel.scuola});
    for (; !rs.eof(); rs.moveNext())
      studenti.push_back({rs.text(QStringLiteral("fs_alu_id")), rs.text(QStringLiteral("fs_alu_cogn")),
                          rs.text(QStringLiteral("fs_alu_nome"))});
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Esamina_Record"), e);
  }
  QString ultimo;
  for (const Studente_Export& s : studenti) {
    const Esito_Filtro f = Filtra_Selezioni(ambiente, corsa.sel, QString(), ultimo, s.cognome, s.nome, s.id);
    if (f == Esito_Filtro::Salta) continue;
    // Ferma, like an answer other than Yes to the question below, ends the walk but not the
    // export: the students gathered so far are still written.
    if (f == Esito_Filtro::Ferma) break;
    corsa.mostra(QStringLiteral("STUDENTE IN ESAME: ") + s.cognome + QLatin1Char(' ') + s.nome);
    if (esito.prRiga == 0) intestazione = Intestazione_Classe_Scr(corsa.sel.classe, corsa.voceClasse);
    const std::optional<QString> piano =
        Leggi_Piano_studio_su_Curricolo(ambiente, s.id, corsa.sel.scuola, corsa.sel.anno);
    Slot_Scrutinio* posto = nullptr;
    // The test for an empty plan is needed: "" would equal the piano of a free slot and put the
    // student there without a class header.
    if (piano && !piano->isEmpty())
      for (Slot_Scrutinio& p : slot) {
        if (p.piano == *piano) {
          posto = &p;
          break;
        }
        if (p.piano.isEmpty()) {
          p.piano = *piano;
          p.classe = intestazione;
          posto = &p;
          break;
        }
      }
    if (!posto) {
      // No plan on the curriculum, or a tenth plan that has no file: the student is left out.
      if (ambiente.host().messageBox(QStringLiteral("Attenzione ") + s.cognome + QLatin1Char(' ') + s.nome +
                                         QStringLiteral(" non ha il piano di studio sul curricolo e pertanto verrà "
                                                        "scartato. Prosegui con l'elaborazione dello studente "
                                                        "successivo ?"),
                                     platform::mb::YesNo, titoloDomanda) == platform::mb::Yes)
        continue;
      break;
    }
    const Piano_E_Voti pv = Esamina_Piano_Studi_e_Voti_Alunno(ambiente, corsa, s.id, posto->piano);
    // Replaced, not appended: the students of a slot share the plan, so the subjects are the same.
    posto->materie = pv.materie;
    posto->classe += Voce_Studente_Scr(posto->piano, s.id);
    posto->file.studente(s.id, Valore_Studente_Scr(s.cognome, s.nome, pv.voti));
    ++esito.prRiga;
  }

  const Testata_Scr testata{corsa.release, corsa.sel.anno + QLatin1Char('/') + corsa.anno2, corsa.voceScuola,
                            corsa.ordine, corsa.voceFrazione};
  std::vector<std::unique_ptr<File_Scambio>> file;
  for (std::size_t n = 0; n < slot.size() && n < std::size_t(corsa.nomiFile.size()); ++n) {
    Slot_Scrutinio& p = slot[n];
    if (p.file.vuoto()) continue;
    // Called after the last studente, because the class section follows the student section and
    // p.classe is complete only now.
    p.file.classi(testata, p.classe, p.piano, p.materie);
    auto f = std::make_unique<File_Scambio>(ambiente.host(), corsa.titolo, Testi_Disco_Scrutini(),
                                            corsa.cartella + QLatin1Char('/') + corsa.nomiFile.at(qsizetype(n)));
    for (const QString& riga : p.file.righe())
      if (!f->scrivi(riga)) {
        // f is not in the vector yet, so this cancels the earlier files; f itself goes with its
        // pointer on return.
        for (auto& altro : file) altro->annulla();
        esito.scritto = false;
        return esito;
      }
    file.push_back(std::move(f));
  }
  // A second pass, so that a write that fails on the last file finds none of the earlier ones
  // closed. If closing fails, annulla is called on all of them, the closed ones included.
  for (auto& f : file) {
    if (!f->chiudi()) {
      esito.scritto = false;
      for (auto& altro : file) altro->annulla();
      return esito;
    }
    ++esito.nFile;
  }
  return esito;
}

}  // namespace exchange::scrutiny
