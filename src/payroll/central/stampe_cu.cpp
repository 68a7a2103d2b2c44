#include "payroll/central/stampe_cu.h"

#include "output/dispositivo.h"
#include "output/formatta.h"
#include "output/memo_letture.h"
#include "payroll/central/capitoli_cu.h"
#include "payroll/central/compensi_cu.h"
#include "payroll/central/decreto_cu.h"
#include "payroll/central/fondi_stampe_cu.h"
#include "payroll/central/pagine_cu.h"
#include "payroll/central/qvstgecu.h"
#include "payroll/central/riga_lista_cu.h"
#include "payroll/central/righe_dip_cu.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>

#include <algorithm>
#include <functional>

namespace payroll::cedolino_unico {

namespace {

namespace T = output::Tipi_FormattaStringa;
namespace R = Riga_Lista_CU;

const QString Non_Codificato_Stampe = QStringLiteral("99999");

QList<int> coppieStampeCU(const QString& testo) {
  QList<int> l;
  for (int i = 0; i + 1 < testo.size(); i += 2) l << testo.mid(i, 2).toInt();
  return l;
}

// One print run of the list window: the window, the page engine and the layout of the report.
class Stampa_Lista_CU {
 public:
  Stampa_Lista_CU(QVSTGECU& f, Pagine_CU& p, bool stampante, int area)
      : f_(f),
        p_(p),
        stampante_(stampante),
        codici_(coppieStampeCU(f.Array.Campi_In_Stampa[area])),
        larghezze_(coppieStampeCU(f.Array.Lunghezze_Campi_Aree[area])) {
    // A column line's length, for the line to be made in one piece.
    lunghezzaRiga_ = p_.Br.size() * (codici_.size() + 1);
    for (qsizetype k = 0; k < codici_.size(); ++k) lunghezzaRiga_ += std::max(0, larghezze_.value(k));
  }

  Selezioni_Stampa_FI selezioni() const {
    Selezioni_Stampa_FI s;
    s.Br = p_.Br;
    s.stampante = stampante_;
    s.scuola = f_.Descrizione_Scuola;
    return s;
  }

  // The header lines from the captions of each code.
  output::Righe_Intestazione colonne(const std::function<QString(int)>& prima,
                                     const std::function<QString(int)>& seconda) const {
    QStringList r6;
    QStringList r7;
    for (const int c : codici_) {
      r6 << prima(c);
      r7 << (seconda ? seconda(c) : QString());
    }
    QString l;
    for (const int w : larghezze_) l += QStringLiteral("%1").arg(w, 2, 10, QLatin1Char('0'));
    output::Righe_Intestazione r = Intestazione_Colonne_CU(selezioni(), l, r6, r7);
    if (!seconda) r[7].clear();
    return r;
  }

  // A column line: each code's cell laid out by its kind to its width and followed by the separator.
  // A cell that fails is told with its code and the builder's name, and takes its width blank.
  QString riga(const QString& sub, const std::function<Cella_FI(int)>& cella) const {
    QString riga = stampante_ ? p_.Br : QString();
    riga.reserve(lunghezzaRiga_);
    for (qsizetype k = 0; k < codici_.size(); ++k) {
      const int w = larghezze_.value(k);
      Cella_FI c{QString(), T::Testo_Sinistra};
      try {
        c = cella(codici_[k]);
      } catch (const std::exception& e) {
        erroreCampo(codici_[k], sub, e);
        c = {QString(), T::Testo_Sinistra};
      }
      if (w > 0 && (c.tipo == T::Testo_Sinistra || c.tipo == T::Testo_Destra)) {
        // A text cell goes straight into the line, as wide as FormattaStringa lays it.
        output::Aggiungi_Cella(f_.ambiente(), riga, c.valore, c.tipo, w);
      } else {
        QString testo = output::FormattaStringa(f_.ambiente(), c.valore, c.tipo, w);
        if (testo.size() != w) testo = testo.leftJustified(w, QLatin1Char(' '), true);
        riga += testo;
      }
      riga += p_.Br;
    }
    return riga;
  }

  void erroreCampo(int codice, const QString& sub, const std::exception& e) const {
    long numero = shell::Errore_Interno;
    QString descrizione = QString::fromLocal8Bit(e.what());
    if (const auto* errore = dynamic_cast<const platform::Errore*>(&e)) {
      numero = errore->numero();
      descrizione = errore->descrizione();
    }
    f_.host().messageBox(QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(codice) +
                             QStringLiteral(" della Sub ") + sub +
                             QStringLiteral(". L'elaboraz.ne riprende dal campo successivo:") + shell::ACapo +
                             shell::Str(numero) + QLatin1Char('-') + descrizione,
                         platform::mb::Critical, f_.caption());
  }

  // The beneficiary of the row: surname and name (kind 1) or tax code (kind 2); blank when missing.
  QString dipendente(const QString& codice, int tipo) const {
    short salta = 0;
    QString descr;
    Leggi_Id_Dipendente(f_.ambiente(), salta, codice, tipo, descr);
    return salta == 1 ? QString() : descr;
  }

  // The compensation column of the summary and of the listing per employee: the NoiPA table for
  // a selected year after 2012 ("9999" too), the host's pay structures before.
  QString compenso(const QString& codice) const {
    const auto noto = compensi_.constFind(codice);
    if (noto != compensi_.constEnd()) return *noto;
    short non_trovato = 0;
    QString testo;
    if (f_.T_Sel0.text().compare(QStringLiteral("2012")) > 0) {
      QString sotto;
      Leggi_Lista_Compensi_CU(non_trovato, codice, QString(), testo, sotto);
    } else {
      Leggi_Id_Strutt_Retr(f_.ambiente(), non_trovato, codice, testo);
    }
    const QString risultato = non_trovato == 1 ? QString() : testo;
    compensi_.insert(codice, risultato);
    return risultato;
  }

  QVSTGECU& f_;
  Pagine_CU& p_;
  const bool stampante_;
  const QList<int> codici_;
  const QList<int> larghezze_;
  qsizetype lunghezzaRiga_ = 0;
  // The compensation column of each code met in the run: the tables it comes from are not written.
  mutable QHash<QString, QString> compensi_;
};

// ---- "Stampa Tabella" -----------------------------------------------------------------------------

output::Righe_Intestazione Prepara_Intestazione_X_Lista(Stampa_Lista_CU& s) {
  QVSTGECU& f = s.f_;
  const bool stipendi = f.stipendi();
  output::Righe_Intestazione r = s.colonne(
      [&](int c) -> QString {
        switch (c) {
          case 1: return QStringLiteral("Prog");
          case 2: return QStringLiteral("Cognome e Nome");
          case 3: return QStringLiteral("Codice Fiscale");
          case 4: return stipendi ? Didascalia_Periodo_Lista_1 : QStringLiteral("Nota");
          case 13: return QStringLiteral("Lordo Dip.");
          default: break;
        }
        if (c < 5 || c > 12) return QString();
        QString t = f.T_Sel(c + 1).text();
        if (stipendi && !t.isEmpty() && c == 11) t += QStringLiteral(" (1)");
        if (stipendi && !t.isEmpty() && c == 12) t += QStringLiteral(" (2)");
        return t;
      },
      [&](int c) -> QString {
        if (c == 4 && stipendi) return Didascalia_Periodo_Lista_2;
        if (c < 5 || c > 12) return QString();
        return (QString(10, QLatin1Char(' ')) + f.T_Sel(c + 9).text()).right(9);
      });
  QString titolo = QStringLiteral("Tabella Cedolino Unico.") + QStringLiteral(" Anno: ") + f.T_Sel0.text() +
                   QLatin1Char('/') + f.T_Sel25.text().trimmed() + QStringLiteral(" Mese: ") + f.T_Sel1.text() +
                   QStringLiteral(" Cap.: ") + f.T_Sel2.text() + QLatin1Char('/') + f.T_Sel3.text() +
                   QStringLiteral(" Compenso: ") + f.T_Sel29.text() + QLatin1Char(' ') + f.T_Sel4.text() +
                   QLatin1Char(' ') + f.T_Lb4.caption();
  if (!stipendi)
    titolo += QLatin1Char(' ') + f.T_Sel27.text() + QLatin1Char(' ') + f.T_Lb5.caption();
  else if (f.T_Sel27.text() != QStringLiteral("100"))
    titolo += QStringLiteral(" Perc.Stipendio liquidato: ") + f.T_Sel27.text() + QStringLiteral(" % ");
  r[3] = titolo;
  QString file = QStringLiteral("Nome del file: ") + f.T_Sel5.text();
  if (!f.T_Sel28.text().isEmpty()) file += QStringLiteral(" Oggetto: ") + f.T_Sel28.text();
  r[4] = file + QStringLiteral(" dal ") + f.Dt0.text() + QStringLiteral(" al ") + f.Dt1.text();
  return r;
}

QString Riga_Di_Stampa_x_Lista(Stampa_Lista_CU& s, int numero) {
  QVSTGECU& f = s.f_;
  const QString codice = f.R_Com0.text();
  const bool non_codificato = codice == Non_Codificato_Stampe;
  return s.riga(QStringLiteral("Riga_Di_Stampa_x_Lista"), [&](int c) -> Cella_FI {
    switch (c) {
      case 1: return {QString::number(numero), T::Testo_Destra};
      case 2: return {non_codificato ? f.R_Com1.text() : s.dipendente(codice, 1), T::Testo_Sinistra};
      case 3:
        return {f.Stampa_CF_Dip.isTicked() && !non_codificato ? s.dipendente(codice, 2) : QString(), T::Testo_Sinistra};
      case 4:
        if (non_codificato) return {f.Des_Dip.caption(), T::Testo_Sinistra};
        return {f.stipendi() ? Estratto_Periodo_Lista(f.R_Com1.text()) : f.R_Com1.text(), T::Testo_Sinistra};
      case 13: {
        const QString v = f.R_Com10.text();
        if (!v.isEmpty()) s.p_.Totali[10] += Numero_Da_Testo(v);
        return {v.isEmpty() ? v : Importo_Cella_FI(v), T::Numero};
      }
      default: break;
    }
    if (c < 5 || c > 12) return {QString(), T::Testo_Sinistra};
    const QString v = f.R_Com(c - 3).text();
    if (!v.isEmpty()) s.p_.Totali[static_cast<size_t>(c - 3)] += Numero_Da_Testo(v);
    return {v.isEmpty() ? v : Importo_Cella_FI(v), T::Numero};
  });
}

QString Riga_Di_Stampa_Totali_Lista(Stampa_Lista_CU& s) {
  return s.riga(QStringLiteral("Riga_Di_Stampa_Totali_Lista"), [&](int c) -> Cella_FI {
    if (c == 4) return {QStringLiteral("TOTALE ELENCO"), T::Testo_Sinistra};
    if (c >= 5 && c <= 12) return {Importo_Cella_FI(s.p_.Totali[static_cast<size_t>(c - 3)]), T::Numero};
    if (c == 13) return {Importo_Cella_FI(s.p_.Totali[10]), T::Numero};
    return {QString(), T::Testo_Sinistra};
  });
}

void stampaTabellaCU(Stampa_Lista_CU& s) {
  QVSTGECU& f = s.f_;
  for (const QString& riga : f.Righe_Lista()) {
    if (riga.mid(R::Pos_Codice, R::Lun_Codice).trimmed().isEmpty()) continue;
    f.Legge_Riga_da_Lista(riga);
    ++s.p_.Conta_Record;
    s.p_.Stampa_Riga(Riga_Di_Stampa_x_Lista(s, s.p_.Conta_Record));
  }
  s.p_.Stampa_Riga(s.p_.Righe_Intestazione[5]);
  s.p_.Stampa_Riga(Riga_Di_Stampa_Totali_Lista(s));
  s.p_.Stampa_Riga(s.p_.Righe_Intestazione[5]);
}

// ---- "Stampa Riep. Liquidazioni" -------------------------------------------------------------------

output::Righe_Intestazione Prepara_Intestazione_X_Riepilogo_Liste(Stampa_Lista_CU& s) {
  QVSTGECU& f = s.f_;
  output::Righe_Intestazione r = s.colonne(
      [](int c) -> QString {
        switch (c) {
          case 1: return QStringLiteral("Id.L");
          case 2: return QStringLiteral("Anno");
          case 3: return QStringLiteral("Mese");
          case 4: return QStringLiteral("Capitolo");
          case 5: return QStringLiteral("Tipo Compenso");
          case 6: return QStringLiteral("Oggetto della liquidazione");
          case 7: return QStringLiteral("Aut");
          case 10: return QStringLiteral("Lordo Lista");
          default: return QString();
        }
      },
      {});
  QString titolo = QStringLiteral("Riepilogo Liquidazioni su Ced.Unico:") + QStringLiteral(" Anno: ") +
                   (f.T_Sel0.text() == QStringLiteral("9999") ? QStringLiteral("Tutti") : f.T_Sel0.text());
  if (!f.T_Sel1.text().isEmpty()) titolo += QStringLiteral(" Mese: ") + f.T_Sel1.text();
  if (!f.T_Sel2.text().isEmpty()) titolo += QStringLiteral(" Cap.: ") + f.T_Sel2.text() + QLatin1Char('/') + f.T_Sel3.text();
  const qsizetype L = r[1].size();
  if (titolo.size() > L) {
    r[3] = titolo.left(L);
    r[4] = titolo.mid(L);
  } else {
    r[4] = titolo;
  }
  return r;
}

void Stampa_Riepilogo_Liste(Stampa_Lista_CU& s) {
  QVSTGECU& f = s.f_;
  const QString sub = QStringLiteral("Stampa_Riepilogo_Liste");
  platform::db::Recordset rs;
  try {
    rs = f.ambiente().connessione().query(
        QStringLiteral("SELECT * FROM tb_sti_cu_tes_brondal ORDER BY fs_tes_anno, fs_tes_mese, prg_movimento, "
                       "fs_tes_capitolo, fs_tes_sottoconto"));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(f.ambiente(), sub, e);
    return;
  }
  const auto testo = [&rs](const char* colonna) {
    const QString c = QString::fromLatin1(colonna);
    return rs.hasField(c) && !rs.isNull(c) ? rs.text(c) : QString();
  };
  const QString mese = f.T_Sel1.text();
  const QString capitolo = f.T_Sel2.text();
  const QString piano = f.T_Sel3.text();
  const QString compenso = f.T_Sel4.text();
  const QString anno = f.T_Sel0.text();
  for (; !rs.eof(); rs.moveNext()) {
    if (testo("fs_tes_flg1") != f.area()) continue;
    if (anno != QStringLiteral("9999") && testo("fs_tes_anno") != anno) continue;
    if (!mese.isEmpty() && testo("fs_tes_mese") != mese) continue;
    if (!capitolo.isEmpty() && testo("fs_tes_capitolo") != capitolo) continue;
    if (!piano.isEmpty() && testo("fs_tes_sottoconto") != piano) continue;
    if (!compenso.isEmpty() && testo("fs_tes_Str_Retr") != compenso) continue;
    ++s.p_.Conta_Record;
    const QString riga = s.riga(QStringLiteral("Riga_Di_Stampa_x_Riep_Liste"), [&](int c) -> Cella_FI {
      switch (c) {
        case 1: return {testo("prg_movimento"), T::Testo_Destra};
        case 2: return {testo("fs_tes_anno"), T::Testo_Sinistra};
        case 3: return {testo("fs_tes_mese"), T::Testo_Sinistra};
        case 4: return {testo("fs_tes_capitolo") + QLatin1Char('/') + testo("fs_tes_sottoconto"), T::Testo_Sinistra};
        case 5:
          return {f.stipendi() ? QStringLiteral("Stipendi su NoiPa") : s.compenso(testo("fs_tes_Str_Retr")),
                  T::Testo_Sinistra};
        case 6: {
          const QString oggetto = testo("fs_tes_oggetto");
          return {(oggetto.isEmpty() ? QString() : oggetto + QLatin1Char('-')) + testo("fs_tes_nome_file"),
                  T::Testo_Sinistra};
        }
        case 7:
          return {testo("fs_tes_flg_aut") == QStringLiteral("1") ? QStringLiteral("Si") : QStringLiteral("No"),
                  T::Testo_Sinistra};
        case 10: {
          const QString v = testo("fdc_tes_val_Tot");
          s.p_.Totali[10] += Numero_Da_Testo(v);
          return {Importo_Cella_FI(v), T::Numero};
        }
        default: return {QString(), T::Testo_Sinistra};
      }
    });
    s.p_.Stampa_Riga(riga);
  }
  if (s.p_.Totali[10] == 0) return;
  s.p_.Stampa_Riga(s.p_.Righe_Intestazione[5]);
  s.p_.Stampa_Riga(s.riga(QStringLiteral("Riga_Di_Stampa_Totali_Liste"), [&](int c) -> Cella_FI {
    if (c == 6) return {QStringLiteral("T O T A L E"), T::Testo_Sinistra};
    if (c == 10) return {Importo_Cella_FI(s.p_.Totali[10]), T::Numero};
    return {QString(), T::Testo_Sinistra};
  }));
  s.p_.Stampa_Riga(s.p_.Righe_Intestazione[5]);
}

// ---- "Stampa Liquid. per Dipendente" ----------------------------------------------------------------

output::Righe_Intestazione Prepara_Intestazione_X_Dip(Stampa_Lista_CU& s) {
  const bool stipendi = s.f_.stipendi();
  return s.colonne(
      [stipendi](int c) -> QString {
        switch (c) {
          case 1: return QStringLiteral("Id.L");
          case 2: return QStringLiteral("Anno");
          case 3: return QStringLiteral("Mese");
          case 4: return QStringLiteral("Capitolo");
          case 5: return QStringLiteral("Tipo Compenso");
          case 6: return QStringLiteral("Oggetto della liquidazione");
          case 7: return stipendi ? Didascalia_Periodo_Dip : QStringLiteral("Nota su Compenso");
          case 10: return QStringLiteral("Lordo Dip.");
          default: return QString();
        }
      },
      {});
}

void Prepara_Sottotitolo_X_Dip(Stampa_Lista_CU& s, const QString& codice, const QString& nome) {
  QVSTGECU& f = s.f_;
  output::Righe_Intestazione& r = s.p_.Righe_Intestazione;
  QString t = QStringLiteral("Liquidazioni Su Cedolino Unico:");
  if (codice != Non_Codificato_Stampe) {
    t += QStringLiteral(" Dip.:") + nome;
  } else {
    t += QStringLiteral(" Dip.: Beneficiari non Codificati");
    if (!f.T_Sel23.text().mid(5).isEmpty())
      t += QStringLiteral(" da:") + f.T_Sel23.text().mid(5) + QStringLiteral(" a ") + f.T_Sel24.text().mid(5);
  }
  if (f.T_Sel0.text() != QStringLiteral("9999")) t += QStringLiteral(" Anno: ") + f.T_Sel0.text();
  if (!f.T_Sel1.text().isEmpty()) t += QStringLiteral(" Mese: ") + f.T_Sel1.text();
  if (!f.T_Sel2.text().isEmpty()) t += QStringLiteral(" Cap.: ") + f.T_Sel2.text() + QLatin1Char('/') + f.T_Sel3.text();
  const qsizetype L = r[1].size();
  if (t.size() > L) {
    r[3] = t.left(L);
    r[4] = t.mid(L);
  } else {
    r[3] = QString(L, QLatin1Char('='));
    r[4] = t;
  }
}

QString Riga_Di_Stampa_x_Dip(Stampa_Lista_CU& s, const Riga_Salvata_CU& r) {
  const Testata_Lista_CU& t = r.lista();
  const bool stipendi = s.f_.stipendi();
  return s.riga(QStringLiteral("Riga_Di_Stampa_x_Dip"), [&](int c) -> Cella_FI {
    switch (c) {
      case 1: return {QString::number(t.numero), T::Testo_Destra};
      case 2: return {t.anno, T::Testo_Sinistra};
      case 3: return {t.mese, T::Testo_Sinistra};
      case 4: return {t.capitolo + QLatin1Char('/') + t.piano, T::Testo_Sinistra};
      case 5: return {s.compenso(t.compenso), T::Testo_Sinistra};
      case 6: return {(t.oggetto.isEmpty() ? QString() : t.oggetto + QLatin1Char('-')) + t.nome_file, T::Testo_Sinistra};
      case 7: {
        const QString nota = r.nota.value_or(QString());
        return {stipendi ? Estratto_Periodo_Dip(nota) : nota, T::Testo_Sinistra};
      }
      case 10:
        s.p_.Totali[10] += Numero_Da_Testo(r.importo);
        return {Importo_Cella_FI(r.importo), T::Numero};
      default: return {QString(), T::Testo_Sinistra};
    }
  });
}

QString Riga_Di_Stampa_Totali_Dip(Stampa_Lista_CU& s) {
  return s.riga(QStringLiteral("Riga_Di_Stampa_Totali_Dip"), [&](int c) -> Cella_FI {
    if (c == 7) return {QStringLiteral("T O T A L E"), T::Testo_Sinistra};
    if (c == 10) return {Importo_Cella_FI(s.p_.Totali[10]), T::Numero};
    return {QString(), T::Testo_Sinistra};
  });
}

// The rows of one employee (or of the uncoded beneficiaries), then their total. False when the
// person stopped the run.
// `nuova_pagina`: the group's first printed row starts a new page; a group without rows takes none.
bool righeStampaDip(Stampa_Lista_CU& s, const Selezione_Liste_CU& sel, const QString& codice, const QString& nome,
                    bool nuova_pagina) {
  Pagine_CU& p = s.p_;
  QVSTGECU& f = s.f_;
  const short salta = Cerca_Righe_CU_del_Dip(f, sel, 0, codice, [&](const Riga_Salvata_CU& r, int n) {
    if (nuova_pagina) {
      p.forza_pagina();
      nuova_pagina = false;
    }
    // The group's sub-heading, the same for each of its rows.
    if (n == 1) Prepara_Sottotitolo_X_Dip(s, codice, nome);
    if (!f.Una_Pag_x_Dip.isTicked() && n == 1 && p.Conta_Record > 0) {
      p.Stampa_Riga(p.Righe_Intestazione[4]);
      p.Stampa_Riga(p.Righe_Intestazione[5]);
      p.Stampa_Riga(p.Righe_Intestazione[6]);
      p.Stampa_Riga(p.Righe_Intestazione[5]);
    }
    ++p.Conta_Record;
    p.Stampa_Riga(Riga_Di_Stampa_x_Dip(s, r));
  });
  if (p.Totali[10] != 0) {
    p.Stampa_Riga(p.Righe_Intestazione[5]);
    p.Stampa_Riga(Riga_Di_Stampa_Totali_Dip(s));
    p.Stampa_Riga(p.Righe_Intestazione[5]);
  }
  return salta != 2;
}

void Stampa_x_Dipendente(Stampa_Lista_CU& s) {
  QVSTGECU& f = s.f_;
  Pagine_CU& p = s.p_;
  const Selezione_Liste_CU sel = Selezione_Liste_CU::Da_Finestra(f);
  const auto non_codificati = [&] {
    f.setStatusText(QStringLiteral("Esame Beneficiari non codificati"));
    p.Totali[10] = 0;
    righeStampaDip(s, sel, Non_Codificato_Stampe, QString(), true);
  };
  if (sel.solo_non_codificati()) {
    non_codificati();
    return;
  }
  p.forza_pagina();
  p.Totali[10] = 0;
  struct Dipendente_Stampa_CU {
    QString codice, cognome, nome;
  };
  QList<Dipendente_Stampa_CU> dipendenti;
  try {
    platform::db::Recordset rs = f.ambiente().connessione().query(
        QStringLiteral("SELECT fs_dip_id, fs_dip_cogn, fs_dip_nome FROM tb_cnl_dip ORDER BY fs_dip_cogn, fs_dip_nome, fs_dip_id"));
    for (; !rs.eof(); rs.moveNext())
      dipendenti << Dipendente_Stampa_CU{rs.text(QStringLiteral("fs_dip_id")), rs.text(QStringLiteral("fs_dip_cogn")),
                                         rs.text(QStringLiteral("fs_dip_nome"))};
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Stampa_x_Dipendente"), e);
  }
  for (const Dipendente_Stampa_CU& d : dipendenti) {
    p.Totali[10] = 0;
    if (f.Filtra_Dipendenti(d.cognome, d.nome) != 0) continue;
    const QString nome = d.cognome.trimmed() + QLatin1Char(' ') + d.nome.trimmed();
    f.setStatusText(QStringLiteral("Esame del Dipendente ") + nome);
    if (!righeStampaDip(s, sel, d.codice, nome, f.Una_Pag_x_Dip.isTicked())) return;
  }
  if (sel.da_nome.isEmpty() && sel.a_nome.isEmpty()) non_codificati();
}

int dispositivoStampeCU(const QVSTGECU& f) {
  if (f.dstampa(0).value()) return output::Dispositivo_Stampante;
  if (f.dstampa(1).value()) return output::Dispositivo_Video;
  return output::Dispositivo_File;
}

void fuocoStampeCU(platform::Control& c) {
  if (c.isAvailable()) c.setFocus();
}

}  // namespace

QString Estratto_Periodo_Lista(const QString& nota) {
  const QString n = nota.leftJustified(129, QLatin1Char(' '));
  return n.mid(1, 13) + n.mid(16, 12) + n.mid(30, 9) + n.mid(41, 14) + n.mid(123, 6);
}

QString Estratto_Periodo_Dip(const QString& nota) {
  const QString n = nota.leftJustified(129, QLatin1Char(' '));
  const QString ferie = n.mid(123, 6);
  return n.mid(1, 13) + n.mid(16, 12) + n.mid(30, 9) + n.mid(41, 14) +
         (ferie.trimmed().isEmpty() ? QStringLiteral("|     ") : ferie);
}

QString Piede_Stampa_CU(const QVSTGECU& f) {
  QString piede = QStringLiteral("Data di Stampa:") + f.Data_Stampa.text();
  if (f.stipendi() && !(f.T_Sel12.text().isEmpty() && f.T_Sel13.text().isEmpty())) {
    if (!f.T_Sel12.text().isEmpty()) piede += QStringLiteral(" (1) = ") + f.T_Lb4.caption().trimmed();
    if (!f.T_Sel13.text().isEmpty()) piede += QStringLiteral(" (2) = ") + f.T_Lb5.caption().trimmed();
  }
  return piede;
}

void Stampa_CU(QVSTGECU& f) {
  const int lavoro = f.Tipo_Lavoro;
  if (lavoro < 2 || lavoro > 4) return;
  platform::Ambiente& ambiente = f.ambiente();
  // What makes the run pointless is asked before the device opens: no empty file or preview.
  if (lavoro == 2 && f.List_Comp.listCount() == 0) {
    f.host().messageBox(Messaggio_Tabella_Da_Stampare, platform::mb::Information, f.caption());
    fuocoStampeCU(f.Ricerca);
    return;
  }
  if (lavoro == 3) {
    if (f.T_Sel24.text().isEmpty() && !f.T_Sel23.text().isEmpty()) f.T_Sel24.setText(f.T_Sel23.text());
    const QString da = f.T_Sel23.text();
    const QString a = f.T_Sel24.text();
    if (!(da + a).isEmpty() && a.left(da.size()).compare(da) < 0) {
      f.host().messageBox(Messaggio_Cognome_Finale, platform::mb::Information, f.caption());
      fuocoStampeCU(f.T_Sel23);
      return;
    }
  }
  const int dispositivo = dispositivoStampeCU(f);
  const bool stampante = dispositivo == output::Dispositivo_Stampante;
  Pagine_CU pagine(ambiente, f.caption(), f.Br);
  const int area = lavoro == 2 ? 0 : lavoro == 3 ? 1 : 2;
  Stampa_Lista_CU s(f, pagine, stampante, area);
  pagine.Righe_Intestazione = lavoro == 2   ? Prepara_Intestazione_X_Lista(s)
                              : lavoro == 3 ? Prepara_Intestazione_X_Dip(s)
                                            : Prepara_Intestazione_X_Riepilogo_Liste(s);
  output::Stampa_Finestra finestra;
  QDate data = QDate::fromString(f.Data_Stampa.text(), QStringLiteral("dd/MM/yyyy"));
  if (!data.isValid()) data = ambiente.oggi();
  finestra.Nome_File_Proposto = output::Nome_File_Stampa_Data(QStringLiteral("Stampa_CU"), data, f.Br);
  int risposta = 0;
  if (pagine.Apri(dispositivo, static_cast<int>(pagine.Righe_Intestazione[5].size()), risposta, finestra) == -1 ||
      risposta == 2)
    return;
  {
    // The headers, the employees' names and the code tables are read once for the run.
    output::Memo_Letture::Corsa corsa(ambiente);
    try {
      if (lavoro == 2)
        stampaTabellaCU(s);
      else if (lavoro == 3)
        Stampa_x_Dipendente(s);
      else
        Stampa_Riepilogo_Liste(s);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Stampa_CU"), e);
    }
    pagine.Stampa_Riga(Piede_Stampa_CU(f));
  }
  pagine.Chiudi_dispositivo();
  if (lavoro == 2 && f.host().messageBox(Domanda_Decreto, platform::mb::YesNo) == platform::mb::Yes)
    Stampa_Decreto(f);
  output::Ripristina_Carattere(ambiente);
  f.Azzera_Riga();
  f.Imposta_Campi_Riga();
  f.setStatusText(QString());
}

}  // namespace payroll::cedolino_unico
