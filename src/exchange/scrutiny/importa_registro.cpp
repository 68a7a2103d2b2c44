#include "exchange/scrutiny/importa_registro.h"

#include "exchange/importazione.h"
#include "exchange/registro_segnalazioni.h"
#include "exchange/scrutiny/codici_voto.h"
#include "exchange/scrutiny/esporta_classe.h"
#include "exchange/scrutiny/liste.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/forms/long_work.h"
#include "platform/text/codec.h"
#include "platform/text/textfile.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <memory>

namespace exchange::scrutiny {

namespace {

namespace mb = platform::mb;

struct Studenti_Con_Cf {
  std::optional<Alunno_Trovato> primo;
  bool condiviso = false;
};

// A code as the database compares it: letters without regard to case (ASCII only).
QString chiaveCodiceRegistro(const QString& codice) {
  QString k = codice;
  for (qsizetype i = 0; i < k.size(); ++i) {
    const char16_t u = k.at(i).unicode();
    if (u >= u'a' && u <= u'z') k[i] = QChar(char16_t(u - u'a' + u'A'));
  }
  return k;
}

// The students of every fiscal code, read once for the whole run instead of once per line.
struct Studenti_Per_Cf_Della_Corsa {
  bool letti = false;
  bool validi = false;
  QHash<QString, Studenti_Con_Cf> perCodice;
};

// `dallaLista` tells whether the answer came from the run's list, which holds for the whole run.
Studenti_Con_Cf studentiConCfRegistro(platform::Ambiente& ambiente, const QString& cf, bool& dallaLista) {
  Studenti_Con_Cf out;
  dallaLista = false;
  auto* corsa = output::memo_letture(ambiente).dellaCorsa<Studenti_Per_Cf_Della_Corsa>();
  if (corsa && !corsa->letti) {
    corsa->letti = true;
    try {
      platform::db::Recordset rs =
          ambiente.connessione().query(QStringLiteral("SELECT fs_alu_cf, fs_alu_cogn, fs_alu_nome, fs_alu_id "
                                                      "FROM tb_alu_alunni WHERE fs_alu_cf IS NOT NULL"));
      // Every student of the school is read: his fields by their places, found once.
      const int codice = rs.fieldIndex(QStringLiteral("fs_alu_cf"));
      const int cognome = rs.fieldIndex(QStringLiteral("fs_alu_cogn"));
      const int nome = rs.fieldIndex(QStringLiteral("fs_alu_nome"));
      const int id = rs.fieldIndex(QStringLiteral("fs_alu_id"));
      const auto testo = [&rs](int riga, int campo) {
        return platform::text::valueToText(rs.valueAtRow(riga, campo));
      };
      corsa->perCodice.reserve(rs.recordCount());
      for (int i = 0; i < rs.recordCount(); ++i) {
        Studenti_Con_Cf& voce = corsa->perCodice[chiaveCodiceRegistro(testo(i, codice))];
        if (voce.primo)
          voce.condiviso = true;
        else
          voce.primo = Alunno_Trovato{testo(i, cognome), testo(i, nome), testo(i, id)};
      }
      corsa->validi = true;
    } catch (const std::exception&) {
      // Without the list each code is looked up by itself, and that lookup tells its fault.
      corsa->perCodice.clear();
    }
  }
  if (corsa && corsa->validi) {
    dallaLista = true;
    return corsa->perCodice.value(chiaveCodiceRegistro(cf));
  }
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_alu_cogn, fs_alu_nome, fs_alu_id FROM tb_alu_alunni WHERE fs_alu_cf = ?"),
        {cf});
    if (rs.eof()) return out;
    out.primo = Alunno_Trovato{rs.text(QStringLiteral("fs_alu_cogn")), rs.text(QStringLiteral("fs_alu_nome")),
                               rs.text(QStringLiteral("fs_alu_id"))};
    rs.moveNext();
    out.condiviso = !rs.eof();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Alunno"), e);
  }
  return out;
}

bool carattereEstraneoRegistro(QChar c) {
  const char16_t u = c.unicode();
  if (u == u'\t') return false;
  return u < 0x20 || u == 0x7F || u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D;
}

// The student's name as the warnings begin with it: 30 characters.
QString Campo_Nome_Registro(const Alunno_Trovato& a) {
  return (a.cognome + QLatin1Char(' ') + a.nome).left(30).leftJustified(30, QLatin1Char(' '));
}

// A decided line, as places in the run's tables: a long file keeps a few numbers a line, not the
// strings of its keys.
struct Riga_Decisa_Registro {
  qint32 blocco;  // the student's block: school, student, fraction, order
  qint32 voce;    // the subject, its vote and its place on the plan
  qint32 ore;     // a text of the run
};

// A subject with its vote and place on the plan, as texts of the run.
struct Voce_Registro {
  qint32 materia, voto, progressivo;
};

struct Blocco_Registro {
  QString scuola, alunno, frazione, ordine;
};

// The texts the decided lines name, each kept once.
class Testi_Registro {
 public:
  qint32 indice(const QString& testo) {
    const auto trovato = indici_.constFind(testo);
    if (trovato != indici_.constEnd()) return *trovato;
    testi_ << testo;
    indici_.insert(testo, qint32(testi_.size() - 1));
    return qint32(testi_.size() - 1);
  }
  const QString& operator[](qint32 i) const { return testi_.at(i); }

 private:
  QList<QString> testi_;
  QHash<QString, qint32> indici_;
};

// The person stopped the run: the transaction of its writes is undone on the way out.
struct Registro_Fermato {};

const QString Testo_Registro_Interrotto =
    QStringLiteral("Importazione interrotta: nessun voto è stato importato.");

// Blanks alone, as a text read from the file would trim to nothing: read a block at a time up to
// the first byte that is not one.
bool soloBianchi(QFile& f) {
  constexpr qint64 kBlocco = 1 << 16;
  for (;;) {
    const QByteArray blocco = f.read(kBlocco);
    if (blocco.isEmpty()) return true;
    for (const char b : blocco)
      if (!(b == ' ' || (b >= '\t' && b <= '\r') || b == '\xA0')) return false;
  }
}

enum class Fine_Registro { Letto, Fermato, Illeggibile };

// Calls `riga` with each line of `flusso` from its first and its number (from 1), until it gives
// false: CR LF, CR and LF each end one. The third value is where the line's end stands in the file.
template <typename F>
Fine_Registro perOgniRigaRegistro(platform::text::LineStream& flusso, F riga) {
  // Only the file's own faults are caught: one of a line's deciding goes on up.
  try {
    flusso.rewind();
  } catch (const platform::Errore&) {
    return Fine_Registro::Illeggibile;
  }
  for (long numero = 1;; ++numero) {
    bool altra = false;
    try {
      altra = flusso.next();
    } catch (const platform::Errore&) {
      // The file went unreadable after it was opened.
      return Fine_Registro::Illeggibile;
    }
    if (!altra) return Fine_Registro::Letto;
    if (!riga(numero, flusso.bytes(), qsizetype(flusso.endOffset()))) return Fine_Registro::Fermato;
  }
}

// The subjects of each study plan with their positions, read once per plan in a run; a plan whose
// read failed has no list, and its subjects are looked up one by one.
struct Piani_Della_Corsa {
  QHash<QString, std::optional<QHash<QString, int>>> piani;
};

// What a block needs of its student's school: the time fraction of the chosen period and the order.
struct Scuola_Registro {
  bool conFrazione = false;
  QString frazione;
  QString ordine;
};

// The subjects of `piano` with their positions as the run keeps them (read now when it has not yet),
// their keys as chiaveCodiceRegistro makes them; nothing outside a run or when the read failed. The
// list stays where it is until the run reads another plan.
const QHash<QString, int>* materieDelPianoDellaCorsa(platform::Ambiente& ambiente, const QString& piano) {
  auto* corsa = output::memo_letture(ambiente).dellaCorsa<Piani_Della_Corsa>();
  if (!corsa) return nullptr;
  auto it = corsa->piani.constFind(piano);
  if (it == corsa->piani.constEnd()) {
    std::optional<QHash<QString, int>> materie;
    try {
      platform::db::Recordset rs = ambiente.connessione().query(
          QStringLiteral("SELECT fs_pmat_mat_id, fi_pmat_prg_tab FROM tb_alu_pmat WHERE fs_pmat_id = ?"),
          {piano});
      materie.emplace();
      for (; !rs.eof(); rs.moveNext()) {
        const QString chiave = chiaveCodiceRegistro(rs.text(QStringLiteral("fs_pmat_mat_id")));
        if (!materie->contains(chiave))
          materie->insert(chiave, rs.isNull(QStringLiteral("fi_pmat_prg_tab"))
                                      ? 0
                                      : rs.value(QStringLiteral("fi_pmat_prg_tab")).toInt());
      }
    } catch (const std::exception&) {
      // The subject's own lookup meets the fault again and tells it.
      materie.reset();
    }
    it = corsa->piani.insert(piano, materie);
  }
  return *it ? &**it : nullptr;
}

}  // namespace

std::optional<int> Leggi_Id_Piano_studi(platform::Ambiente& ambiente, const QString& piano,
                                        const QString& materia) {
  if (const QHash<QString, int>* materie = materieDelPianoDellaCorsa(ambiente, piano)) {
    const auto m = materie->constFind(chiaveCodiceRegistro(materia));
    if (m == materie->constEnd()) return std::nullopt;
    return *m;
  }
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fi_pmat_prg_tab FROM tb_alu_pmat WHERE fs_pmat_id = ? AND fs_pmat_mat_id = ?"),
        {piano, materia});
    if (rs.eof()) return std::nullopt;
    return rs.isNull(QStringLiteral("fi_pmat_prg_tab")) ? 0
                                                        : rs.value(QStringLiteral("fi_pmat_prg_tab")).toInt();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Piano_studi"), e);
  }
  return std::nullopt;
}

std::optional<Riga_Registro> Analizza_Riga_Registro(const QString& riga) {
  if (riga.size() < 18) return std::nullopt;
  const qsizetype s1 = riga.indexOf(QLatin1Char('*'), 17);
  if (s1 < 0) return std::nullopt;
  const qsizetype s2 = riga.indexOf(QLatin1Char('*'), s1 + 1);
  if (s2 < 0) return std::nullopt;
  const qsizetype pv = riga.indexOf(QLatin1Char(';'), s2 + 1);
  if (pv < 0) return std::nullopt;
  return Riga_Registro{riga.left(16), riga.mid(17, s1 - 17), riga.mid(s1 + 1, s2 - s1 - 1),
                       riga.mid(s2 + 1, pv - s2 - 1)};
}

Esito_Import Importa_Registro(platform::Ambiente& ambiente, Corsa_Scrutinio& corsa, const QString& nome) {
  output::Memo_Letture::Corsa memo(ambiente);
  Esito_Import esito;
  platform::Host& host = ambiente.host();

  // The run is long work: it shows how far it is, and the person may stop it with nothing written.
  const platform::WorkScope lavoro(host, corsa.titolo);
  const auto fermato = [&host](qsizetype fatti, qsizetype tutti) {
    host.progress(tutti > 0 ? int(fatti * 1000 / tutti) : 0, 1000);
    return platform::long_work::stopRequested(host);
  };

  // Phase 0: the whole file, or nothing.
  auto file = std::make_unique<QFile>(corsa.percorso(nome));
  QFile& f = *file;
  // Every message names the file as this machine writes it, not by its bare name.
  const QString nativo = shell::Percorso_Nativo(ambiente, f.fileName());
  if (!QFileInfo(f.fileName()).isFile() || !f.open(QIODevice::ReadOnly)) {
    host.messageBox(Errore_File(f.fileName()), mb::Exclamation, corsa.titolo);
    return esito;
  }
  // The file is read a block at a time, once for its characters and once for its votes: what stays
  // is the decided lines, never the file's bytes.
  const qsizetype byteFile = qsizetype(f.size());
  // A file that holds nothing is no register's export: the run would report no vote as done.
  if (soloBianchi(f)) {
    host.messageBox(Errore_File_Vuoto(f.fileName()), mb::Exclamation, corsa.titolo);
    return esito;
  }
  const QString nomeFile = f.fileName();
  platform::text::LineStream flusso(std::move(file));
  bool rifiutato = false;
  long righe = 0;
  const Fine_Registro letto = perOgniRigaRegistro(flusso, [&](long n, QByteArrayView byte, qsizetype fine) {
    righe = n;
    if (n % 10000 == 0 && fermato(fine, 2 * byteFile)) return false;
    for (const QChar c : platform::text::fromWindows1252(byte))
      if (carattereEstraneoRegistro(c)) {
        host.messageBox(Errore_Riga(nativo, n, 1,
                                    QStringLiteral("carattere non ammesso (codice") +
                                        shell::Str(long(c.unicode())) + QStringLiteral(")")),
                        mb::Exclamation, corsa.titolo);
        rifiutato = true;
        return false;
      }
    return true;
  });
  if (rifiutato) return esito;
  // Nothing is decided from a part of the file.
  if (letto == Fine_Registro::Illeggibile) {
    host.messageBox(Errore_File(nomeFile), mb::Exclamation, corsa.titolo);
    return esito;
  }
  if (letto == Fine_Registro::Fermato) {
    host.messageBox(Testo_Registro_Interrotto, mb::Information, corsa.titolo);
    return esito;
  }

  // Phase 1: decide every line with the person's answers; nothing is written.
  Registro_Segnalazioni log;
  const auto avvisa = [&](const QString& t) {
    if (!corsa.silente) host.messageBox(t, mb::Critical);
    log.avviso(t);
  };
  const int periodo = corsa.voceFrazione.left(1).toInt();
  // Answers that stay the same for the whole run: per school, per subject, per vote string.
  QHash<QString, Scuola_Registro> scuole;
  // Per subject of the file: what tb_alu_mat says of it, and its text among the decided ones.
  struct Materia_Della_Corsa {
    std::optional<Materia_Letta> letta;
    qint32 testo = -1;
    QString chiave;  // as the plans' lists know it
    // Its place on the last plan it was looked up in, and that place's text: the students of a
    // class come one after another and share their plan.
    bool inPiano = false;
    QString piano;
    std::optional<int> posizione;
    qint32 progressivo = -1;
  };
  QHash<QString, Materia_Della_Corsa> materie;
  // Per vote of the file that converts without a warning: its converted text among the decided
  // ones (the same for every student); per place on a plan, its text.
  QHash<QString, qint32> votiSenzaAvvisi;
  QHash<int, qint32> progressivi;
  QString pannelloDi;  // the student the status panel shows
  QString ultimoCf, ultIdAlu;
  QSet<QString> materieScartate, cfCondivisi;
  std::vector<Riga_Decisa_Registro> decise;
  // Room for the decided entries at once: a list grown as it goes would hold twice its size. A line
  // that is decided has at least a fiscal code, ";", a subject, "*", "*", ";" and its end: 22 bytes.
  decise.reserve(std::size_t(std::min<qsizetype>(righe, byteFile / 22)));
  std::vector<Blocco_Registro> blocchi;
  QHash<QString, qint32> bloccoDi;
  QList<Voce_Registro> voci;
  QHash<QPair<qint32, QPair<qint32, qint32>>, qint32> voceDi;
  Testi_Registro testiDecisi;
  qint32 bloccoDeciso = -1;  // the block of the student in hand, once one of his lines is decided
  bool bloccoTrattato = false, bloccoContato = false, bloccoScartato = false;
  Curricolo_Alunno curricolo;
  QString ordineBlocco, frazioneBlocco;
  bool interrotto = false;
  Studenti_Con_Cf trovati;
  QString cfLetto;
  bool pianoDelBlocco = false;
  const QHash<QString, int>* materieDelPiano = nullptr;
  bool cfDallaLista = false;
  const Fine_Registro deciso = perOgniRigaRegistro(flusso, [&](long numero, QByteArrayView byte,
                                                               qsizetype fine) {
    if (numero % 1000 == 0 && fermato(byteFile + fine, 2 * byteFile)) {
      interrotto = true;
      return false;
    }
    const qsizetype n = numero - 1;
    if (byte.isEmpty()) return true;
    const QString riga = platform::text::fromWindows1252(byte);
    const std::optional<Riga_Registro> r = Analizza_Riga_Registro(riga);
    if (!r) {
      avvisa(QStringLiteral("Il file <") + nome + QStringLiteral("> alla riga") + shell::Str(long(n + 1)) +
             QStringLiteral(" non ha il formato atteso: la riga viene scartata."));
      return true;
    }
    // A student's lines come together: the code of the line before answers again from the list.
    if (!cfDallaLista || r->codiceFiscale != cfLetto) {
      trovati = studentiConCfRegistro(ambiente, r->codiceFiscale, cfDallaLista);
      cfLetto = r->codiceFiscale;
    }
    if (!trovati.primo) {
      if (r->codiceFiscale != ultimoCf) {
        ultimoCf = r->codiceFiscale;
        corsa.mostra(QString());
        pannelloDi.clear();
        if (corsa.sel.codIn.isEmpty() && corsa.sel.codFi.isEmpty())
          avvisa(QStringLiteral("Lo Studente con codice fiscale <") + r->codiceFiscale +
                 QStringLiteral("> sul file non è presente su Voved. Verrà Scartato"));
      }
      return true;
    }
    if (trovati.condiviso) {
      if (!cfCondivisi.contains(r->codiceFiscale)) {
        cfCondivisi.insert(r->codiceFiscale);
        avvisa(QStringLiteral("Il codice fiscale <") + r->codiceFiscale +
               QStringLiteral("> appartiene a più Studenti su Voved. Verrà Scartato"));
      }
      return true;
    }
    const Alunno_Trovato& a = *trovati.primo;
    if (a.id != ultIdAlu) {
      const Esito_Filtro fl =
          Filtra_Selezioni(ambiente, corsa.sel, a.id, ultIdAlu, a.cognome, a.nome, QString(), &curricolo);
      if (fl == Esito_Filtro::Ferma) return false;
      ultIdAlu = a.id;
      bloccoDeciso = -1;
      pianoDelBlocco = false;
      bloccoTrattato = fl == Esito_Filtro::Tratta;
      bloccoContato = false;
      bloccoScartato = false;
      if (bloccoTrattato) {
        auto sc = scuole.find(curricolo.scuola);
        if (sc == scuole.end()) {
          Scuola_Registro letta;
          Voce_Frazione fr;
          letta.conFrazione = Leggi_Fraz_Temp_Esito(ambiente, corsa.sel.anno, curricolo.scuola, periodo, fr);
          if (letta.conFrazione) {
            letta.frazione = fr.id;
            Leggi_Id_Scuola_Istituto(ambiente, Finestra_Valutazioni::Scrutini, curricolo.scuola, 5,
                                     letta.ordine);
          }
          sc = scuole.insert(curricolo.scuola, letta);
        }
        if (!sc->conFrazione) {
          avvisa(Campo_Nome_Registro(a) + QStringLiteral("-Attenzione!! La Scuola <") + curricolo.scuola +
                 QStringLiteral("> non ha una Frazione Temporale per il periodo scelto; lo studente verrà "
                                "scartato."));
          bloccoScartato = true;
        } else {
          frazioneBlocco = sc->frazione;
          ordineBlocco = sc->ordine;
        }
      }
    }
    if (!bloccoTrattato || bloccoScartato) return true;
    if (corsa.pannello && pannelloDi != a.id) {
      pannelloDi = a.id;
      corsa.mostra(QStringLiteral("STUDENTE IN ESAME: ") + r->codiceFiscale + QStringLiteral(" - ") +
                   a.cognome + QLatin1Char(' ') + a.nome);
    }
    auto materia = materie.find(r->materia);
    if (materia == materie.end())
      materia = materie.insert(r->materia, Materia_Della_Corsa{Leggi_id_Materia(ambiente, r->materia), -1,
                                                               chiaveCodiceRegistro(r->materia)});
    const std::optional<Materia_Letta>& m = materia->letta;
    const auto chiaveMateria = [&r] { return r->materia.left(10).leftJustified(10, QLatin1Char(' ')); };
    if (!m) {
      if (!materieScartate.contains(chiaveMateria())) {
        materieScartate.insert(chiaveMateria());
        avvisa(Campo_Nome_Registro(a) + QStringLiteral("-Attenzione!! La materia <") + r->materia +
               QStringLiteral("> indicata su file non esiste su Voved; verrà scartata."));
      }
      return true;
    }
    // A vote string that converts without a warning converts the same for every student.
    qint32 voto = -1;
    if (const auto gia = votiSenzaAvvisi.constFind(r->voto); gia != votiSenzaAvvisi.constEnd()) {
      voto = *gia;
    } else {
      const QString stringaVoti = QStringLiteral("000000") + (QStringLiteral("0") + r->voto).right(2);
      bool avvisato = false;
      const auto voti =
          Converte_Voti(ambiente, Colonna_Codici::Registro, a.id, stringaVoti, [&](const QString& t) {
            avvisato = true;
            avvisa(t);
          });
      voto = testiDecisi.indice(voti[3]);
      if (!avvisato) votiSenzaAvvisi.insert(r->voto, voto);
    }
    // The student's plan as the run keeps it, found once for his block.
    if (!pianoDelBlocco) {
      pianoDelBlocco = true;
      materieDelPiano = materieDelPianoDellaCorsa(ambiente, curricolo.piano);
    }
    std::optional<int> posizione;
    qint32 progressivo = -1;
    if (materieDelPiano && materia->inPiano && materia->piano == curricolo.piano) {
      posizione = materia->posizione;
      progressivo = materia->progressivo;
    } else if (materieDelPiano) {
      if (const auto p = materieDelPiano->constFind(materia->chiave); p != materieDelPiano->constEnd())
        posizione = *p;
      materia->inPiano = true;
      materia->piano = curricolo.piano;
      materia->posizione = posizione;
      materia->progressivo = -1;
    } else {
      posizione = Leggi_Id_Piano_studi(ambiente, curricolo.piano, r->materia);
    }
    if (!posizione) {
      if (!materieScartate.contains(chiaveMateria())) {
        materieScartate.insert(chiaveMateria());
        avvisa(Campo_Nome_Registro(a) + QStringLiteral("-Attenzione!! La materia <") + r->materia +
               QStringLiteral(">-") + m->descrizione + QStringLiteral(" su file non è sul Piano Studi <") +
               curricolo.piano + QStringLiteral("> di Voved; verrà scartata."));
      }
      return true;
    }
    if (progressivo < 0) {
      auto testo = progressivi.constFind(*posizione);
      if (testo == progressivi.constEnd())
        testo = progressivi.insert(*posizione, testiDecisi.indice(QString::number(*posizione)));
      progressivo = *testo;
      if (materieDelPiano) materia->progressivo = progressivo;
    }
    if (bloccoDeciso < 0) {
      // A student who comes back in the file finds his block again.
      const QString chiave = curricolo.scuola + QLatin1Char('\n') + a.id + QLatin1Char('\n') +
                             frazioneBlocco + QLatin1Char('\n') + ordineBlocco;
      auto trovato = bloccoDi.constFind(chiave);
      if (trovato == bloccoDi.constEnd()) {
        blocchi.push_back({curricolo.scuola, a.id, frazioneBlocco, ordineBlocco});
        trovato = bloccoDi.insert(chiave, qint32(blocchi.size() - 1));
      }
      bloccoDeciso = *trovato;
    }
    if (materia->testo < 0) materia->testo = testiDecisi.indice(r->materia);
    const Voce_Registro voce{materia->testo, voto, progressivo};
    const auto chiaveVoce = qMakePair(voce.materia, qMakePair(voce.voto, voce.progressivo));
    auto voceTrovata = voceDi.constFind(chiaveVoce);
    if (voceTrovata == voceDi.constEnd()) {
      voci << voce;
      voceTrovata = voceDi.insert(chiaveVoce, qint32(voci.size() - 1));
    }
    decise.push_back({bloccoDeciso, *voceTrovata, testiDecisi.indice(r->ore)});
    if (!bloccoContato) {
      bloccoContato = true;
      ++esito.prRiga;
    }
    return true;
  });
  if (deciso == Fine_Registro::Illeggibile) {
    host.messageBox(Errore_File(nomeFile), mb::Exclamation, corsa.titolo);
    esito.prRiga = 0;
    return esito;
  }
  if (interrotto) {
    host.messageBox(Testo_Registro_Interrotto, mb::Information, corsa.titolo);
    esito.prRiga = 0;
    return esito;
  }

  // Phase 2: every decided row in one transaction.
  if (!corsa.prova && !decise.empty()) {
    try {
      platform::db::TransactionScope transazione(ambiente.connessione());
      std::map<QString, Tabelle_Valutazioni> perOrdine;
      // The key and the votes of the row in hand, kept from row to row: a block's rows share its
      // student's part of the key and his order's tables.
      Chiave_Materia chiave;
      chiave.anno = corsa.sel.anno;
      Voti_Materia voti;
      const Tabelle_Valutazioni* tabelle = nullptr;
      qint32 bloccoInCorso = -1;
      for (std::size_t k = 0; k < decise.size(); ++k) {
        if (k % 100 == 0) {
          host.progress(int(k), int(decise.size()));
          if (platform::long_work::stopRequested(host)) throw Registro_Fermato{};
        }
        const Riga_Decisa_Registro& d = decise[k];
        if (d.blocco != bloccoInCorso) {
          bloccoInCorso = d.blocco;
          const Blocco_Registro& b = blocchi[std::size_t(d.blocco)];
          tabelle = &perOrdine.try_emplace(b.ordine, ambiente, b.ordine).first->second;
          chiave.scuola = b.scuola;
          chiave.alunno = b.alunno;
          chiave.frazione = b.frazione;
        }
        const Voce_Registro& voce = voci.at(d.voce);
        chiave.materia = testiDecisi[voce.materia];
        voti.voti[3] = testiDecisi[voce.voto];
        voti.ore = testiDecisi[d.ore];
        voti.progressivo = testiDecisi[voce.progressivo];
        tabelle->Registra_Voti_Su_Tb_Sce_Vad(chiave, voti);
      }
      transazione.commit();
    } catch (const Registro_Fermato&) {
      host.messageBox(Testo_Registro_Interrotto, mb::Information, corsa.titolo);
      esito.prRiga = 0;
      return esito;
    } catch (const platform::Errore& e) {
      const QString t = Testo_Import_Annullato(e.numero(), e.descrizione());
      host.messageBox(t, mb::Critical, corsa.titolo);
      log.avviso(t);
      esito.prRiga = 0;
      esito.okErrori = log.okErrori();
      if (log.scrivi(host, corsa.titolo, Testi_Disco_Scrutini(), corsa.cartella))
        esito.log = Registro_Segnalazioni::Percorso(corsa.cartella);
      return esito;
    }
  }
  esito.okErrori = log.okErrori();
  if (log.scrivi(host, corsa.titolo, Testi_Disco_Scrutini(), corsa.cartella))
    esito.log = Registro_Segnalazioni::Percorso(corsa.cartella);
  esito.eseguita = true;
  return esito;
}

}  // namespace exchange::scrutiny
