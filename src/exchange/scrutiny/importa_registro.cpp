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
#include "platform/text/codec.h"
#include "shell/messaggi.h"

#include <QFile>
#include <QSet>

namespace exchange::scrutiny {

namespace {

namespace mb = platform::mb;

struct Studenti_Con_Cf {
  std::optional<Alunno_Trovato> primo;
  bool condiviso = false;
};

Studenti_Con_Cf studentiConCfRegistro(platform::Ambiente& ambiente, const QString& cf) {
  Studenti_Con_Cf out;
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_alu_cogn, fs_alu_nome, fs_alu_id FROM tb_alu_alunni WHERE fs_alu_cf = ?"), {cf});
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

struct Riga_Decisa_Registro {
  Chiave_Materia chiave;
  Voti_Materia voti;
  QString ordine;
};

}  // namespace

std::optional<int> Leggi_Id_Piano_studi(platform::Ambiente& ambiente, const QString& piano, const QString& materia) {
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fi_pmat_prg_tab FROM tb_alu_pmat WHERE fs_pmat_id = ? AND fs_pmat_mat_id = ?"),
        {piano, materia});
    if (rs.eof()) return std::nullopt;
    return rs.isNull(QStringLiteral("fi_pmat_prg_tab")) ? 0 : rs.value(QStringLiteral("fi_pmat_prg_tab")).toInt();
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

  // Phase 0: the whole file, or nothing.
  QFile f(corsa.percorso(nome));
  if (!f.open(QIODevice::ReadOnly)) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Importa_Voti_Su_Voved_X_KORA"),
                             platform::Errore(75, f.errorString()));
    return esito;
  }
  const QString testo = platform::text::fromWindows1252(f.readAll());
  f.close();
  QStringList righe = testo.split(QStringLiteral("\r\n"));
  {
    QStringList divise;
    for (const QString& r : righe) {
      QString t = r;
      t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
      divise << t.split(QLatin1Char('\n'));
    }
    righe = divise;
  }
  if (!righe.isEmpty() && righe.back().isEmpty()) righe.removeLast();
  for (qsizetype n = 0; n < righe.size(); ++n)
    for (const QChar c : righe.at(n))
      if (carattereEstraneoRegistro(c)) {
        host.messageBox(Errore_Riga(nome, long(n + 1), 1,
                                    QStringLiteral("carattere non ammesso (codice ") + QString::number(c.unicode()) +
                                        QStringLiteral(")")),
                        mb::Exclamation, corsa.titolo);
        return esito;
      }

  // Phase 1: decide every line with the person's answers; nothing is written.
  Registro_Segnalazioni log;
  const auto avvisa = [&](const QString& t) {
    if (!corsa.silente) host.messageBox(t, mb::Critical);
    log.avviso(t);
  };
  const int periodo = corsa.voceFrazione.left(1).toInt();
  QString ultimoCf, ultIdAlu;
  QSet<QString> materieScartate, cfCondivisi;
  std::vector<Riga_Decisa_Registro> decise;
  bool bloccoTrattato = false, bloccoContato = false, bloccoScartato = false;
  Curricolo_Alunno curricolo;
  QString ordineBlocco, frazioneBlocco;
  for (qsizetype n = 0; n < righe.size(); ++n) {
    const QString& riga = righe.at(n);
    if (riga.isEmpty()) continue;
    const std::optional<Riga_Registro> r = Analizza_Riga_Registro(riga);
    if (!r) {
      avvisa(QStringLiteral("Il file <") + nome + QStringLiteral("> alla riga") + shell::Str(long(n + 1)) +
             QStringLiteral(" non ha il formato atteso: la riga viene scartata."));
      continue;
    }
    const Studenti_Con_Cf trovati = studentiConCfRegistro(ambiente, r->codiceFiscale);
    if (!trovati.primo) {
      if (r->codiceFiscale != ultimoCf) {
        ultimoCf = r->codiceFiscale;
        corsa.mostra(QString());
        if (corsa.sel.codIn.isEmpty() && corsa.sel.codFi.isEmpty())
          avvisa(QStringLiteral("Lo Studente con codice fiscale <") + r->codiceFiscale +
                 QStringLiteral("> sul file non è presente su Voved. Verrà Scartato"));
      }
      continue;
    }
    if (trovati.condiviso) {
      if (!cfCondivisi.contains(r->codiceFiscale)) {
        cfCondivisi.insert(r->codiceFiscale);
        avvisa(QStringLiteral("Il codice fiscale <") + r->codiceFiscale +
               QStringLiteral("> appartiene a più Studenti su Voved. Verrà Scartato"));
      }
      continue;
    }
    const Alunno_Trovato& a = *trovati.primo;
    if (a.id != ultIdAlu) {
      const Esito_Filtro fl =
          Filtra_Selezioni(ambiente, corsa.sel, a.id, ultIdAlu, a.cognome, a.nome, QString(), &curricolo);
      if (fl == Esito_Filtro::Ferma) break;
      ultIdAlu = a.id;
      bloccoTrattato = fl == Esito_Filtro::Tratta;
      bloccoContato = false;
      bloccoScartato = false;
      if (bloccoTrattato) {
        Voce_Frazione fr;
        if (!Leggi_Fraz_Temp_Esito(ambiente, corsa.sel.anno, curricolo.scuola, periodo, fr)) {
          avvisa(Campo_Nome_Registro(a) + QStringLiteral("-Attenzione!! La Scuola <") + curricolo.scuola +
                 QStringLiteral("> non ha una Frazione Temporale per il periodo scelto; lo studente verrà "
                                "scartato."));
          bloccoScartato = true;
        } else {
          frazioneBlocco = fr.id;
          ordineBlocco.clear();
          Leggi_Id_Scuola_Istituto(ambiente, Finestra_Valutazioni::Scrutini, curricolo.scuola, 5, ordineBlocco);
        }
      }
    }
    if (!bloccoTrattato || bloccoScartato) continue;
    corsa.mostra(QStringLiteral("STUDENTE IN ESAME: ") + r->codiceFiscale + QStringLiteral(" - ") + a.cognome +
                 QLatin1Char(' ') + a.nome);
    const QString stringaVoti = QStringLiteral("000000") + (QStringLiteral("0") + r->voto).right(2);
    const std::optional<Materia_Letta> m = Leggi_id_Materia(ambiente, r->materia);
    const QString chiaveMateria = r->materia.left(10).leftJustified(10, QLatin1Char(' '));
    if (!m) {
      if (!materieScartate.contains(chiaveMateria)) {
        materieScartate.insert(chiaveMateria);
        avvisa(Campo_Nome_Registro(a) + QStringLiteral("-Attenzione!! La materia <") + r->materia +
               QStringLiteral("> indicata su file non esiste su Voved; verrà scartata."));
      }
      continue;
    }
    Voti_Materia v;
    const auto voti = Converte_Voti(ambiente, Colonna_Codici::Registro, a.id, stringaVoti, avvisa);
    v.voti[3] = voti[3];
    v.ore = r->ore;
    const std::optional<int> posizione = Leggi_Id_Piano_studi(ambiente, curricolo.piano, r->materia);
    if (!posizione) {
      if (!materieScartate.contains(chiaveMateria)) {
        materieScartate.insert(chiaveMateria);
        avvisa(Campo_Nome_Registro(a) + QStringLiteral("-Attenzione!! La materia <") + r->materia +
               QStringLiteral(">-") + m->descrizione + QStringLiteral(" su file non è sul Piano Studi <") +
               curricolo.piano + QStringLiteral("> di Voved; verrà scartata."));
      }
      continue;
    }
    v.progressivo = QString::number(*posizione);
    decise.push_back({Chiave_Materia{curricolo.scuola, corsa.sel.anno, a.id, frazioneBlocco, r->materia}, v,
                      ordineBlocco});
    if (!bloccoContato) {
      bloccoContato = true;
      ++esito.prRiga;
    }
  }

  // Phase 2: every decided row in one transaction.
  if (!corsa.prova && !decise.empty()) {
    try {
      platform::db::TransactionScope transazione(ambiente.connessione());
      for (const Riga_Decisa_Registro& d : decise)
        Tabelle_Valutazioni(ambiente, d.ordine).Registra_Voti_Su_Tb_Sce_Vad(d.chiave, d.voti);
      transazione.commit();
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
